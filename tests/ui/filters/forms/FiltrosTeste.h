// The stored-filter screen tests' world: people and positions in a scratch
// schema with the filter tables, the same tables in a published dictionary,
// the logged user 7, and a host screen whose list reads people joined to
// their positions.
#pragma once

#include "core/base/Contexto.h"
#include "core/db/QueryBuilder.h"
#include "core/db/uConnection.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "core/dictionary/EstruturaAbstract.h"
#include "core/dictionary/Tabela.h"
#include "fixtures/DicionarioTeste.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/ScratchSchemaTest.h"
#include "platform/db/Query.h"
#include "platform/widgets/DataSource.h"
#include "ui/forms/FrmModelo.h"

#include "../../forms/FormsTeste.h"

#include <optional>

namespace kelpo::test {

// The stored-filter tables, for dictionaries of tests whose screens offer them.
inline void declararTabelasFiltros(core::TDatabase& db) {
  using namespace core;
  auto tabela = [&](const char* nome, std::initializer_list<std::pair<const char*, TTipo>> campos) {
    auto t = std::make_unique<TTabela>(QString::fromLatin1(nome), QStringLiteral("filtros"));
    for (const auto& [c, tipo] : campos)
      t->addCampo(std::make_unique<TCampo>(QString::fromLatin1(c), QStringLiteral("c"), tipo, 40, tcNull));
    t->enableLog(false);
    db.addTabela(std::move(t));
  };
  tabela("filtros", {{"id", tcInt},
                     {"limiteRegistros", tcInt},
                     {"aplicativo", tcVarchar},
                     {"modulo", tcVarchar},
                     {"rotina", tcVarchar},
                     {"nome", tcVarchar},
                     {"idUsuarioCadastro", tcInt},
                     {"restritoUsuario", tcChar}});
  tabela("filtro_campos", {{"idFiltro", tcInt},
                           {"tabela", tcVarchar},
                           {"campo", tcVarchar},
                           {"operador", tcChar},
                           {"valor", tcVarchar},
                           {"conector", tcChar},
                           {"informado", tcChar},
                           {"ordem", tcInt}});
  tabela("filtro_ordens", {{"idFiltro", tcInt},
                           {"tabela", tcVarchar},
                           {"campo", tcVarchar},
                           {"tipoOrdem", tcChar},
                           {"ordem", tcInt}});
}

// The filter tables in a scratch schema.
inline const char* kDdlFiltros =
    "create table filtros (id serial primary key, limiteRegistros int, aplicativo varchar(20),"
    " modulo varchar(20), rotina varchar(100), nome varchar(200), idUsuarioCadastro int,"
    " restritoUsuario char(1));"
    "create table filtro_campos (idFiltro int, tabela varchar(30), campo varchar(30), operador char(1),"
    " valor varchar(100), conector char(1), informado char(1), ordem int);"
    "create table filtro_ordens (idFiltro int, tabela varchar(30), campo varchar(30), tipoOrdem char(1),"
    " ordem int);";

class DicionarioFiltrosTela {
 public:
  DicionarioFiltrosTela() {
    using namespace core;
    auto estrutura = std::make_unique<TEstruturaAbstract>();
    TDatabase& db = estrutura->Estrutura();
    auto tabela = [&](const char* nome, const char* descricao,
                      std::initializer_list<std::tuple<const char*, const char*, TTipo>> campos) {
      auto t = std::make_unique<TTabela>(QString::fromLatin1(nome), QString::fromUtf8(descricao));
      for (const auto& [c, d, tipo] : campos)
        t->addCampo(std::make_unique<TCampo>(QString::fromLatin1(c), QString::fromUtf8(d), tipo, 40, tcNull));
      t->enableLog(false);
      db.addTabela(std::move(t));
    };
    tabela("pessoas", "Pessoas",
           {{"id", "ID", tcInt},
            {"nome", "Nome", tcVarchar},
            {"uf", "Estado", tcVarchar},
            {"codCargo", "Cargo", tcVarchar},
            {"dataAdmissao", "Admissão", tcDate}});
    tabela("cargos", "Cargos", {{"codigo", "Código", tcVarchar}, {"nome", "Nome do cargo", tcVarchar}});
    declararTabelasFiltros(db);
    anterior_ = publicarDicionario(congelarEstrutura(std::move(estrutura)));
  }
  ~DicionarioFiltrosTela() { core::publicarDicionario(std::move(anterior_)); }

 private:
  std::shared_ptr<const core::TDatabase> anterior_;
};

// A screen over people: its builder and main dataset are what the stored
// filters work on.
class TelaPessoas : public ui::TFormModelo {
 public:
  TelaPessoas() {
    setObjectName(QStringLiteral("FormLista"));
    ControleAcesso1->ControlaAcesso = false;
    builder = std::make_unique<core::TQueryBuilder>(QStringLiteral("pessoas"), QStringLiteral("p"), false);
    builder->setFields(QStringLiteral("p.id"));
    builder->addLeftJoin(QStringLiteral("cargos"), QStringLiteral("c"),
                         QStringLiteral("c.codigo = p.codCargo"));
    query.SetConnection(core::getConnection());
    ds = new widgets::DataSource(&query, this);
  }
  // The ids the main dataset shows, in its order or sorted.
  QString ids(bool ordenar = false) {
    QStringList r;
    if (!query.Active()) return QStringLiteral("<fechado>");
    for (query.First(); !query.Eof(); query.Next()) r << query.Fields(0).AsString();
    if (ordenar) r.sort();
    return r.join(',');
  }
  db::Query query;
  widgets::DataSource* ds;

 protected:
  widgets::DataSource* getInternalDSMain() const override { return ds; }
};

// Keeps the errors the occurrence dialog was asked to show.
class InteracaoFiltros : public InteracaoTeste {
 public:
  QStringList erros;
  bool ocorrencias(const core::TListaOcorrencias* e, const core::TListaOcorrencias*,
                   const core::TListaOcorrencias*, const QString&, bool) override {
    if (e)
      for (const auto& m : *e) erros << m.texto;
    return !e || e->isEmpty();
  }
};

class FiltrosTela : public ScratchSchemaTest {
 protected:
  void SetUp() override {
    c.Execute(QString::fromLatin1(kDdlFiltros));
    c.Execute(QStringLiteral(
        "create table cargos (codigo varchar(10) primary key, nome varchar(40));"
        "create table pessoas (id int primary key, nome varchar(40), uf varchar(2), codCargo varchar(10),"
        " dataAdmissao date);"
        "create table usuarios (id int primary key, usuario varchar(30));"
        "insert into usuarios values (7, 'ana'), (8, 'bia');"
        "insert into cargos values ('01', 'Analista'), ('02', 'Gerente');"
        "insert into pessoas values (1, 'Ana', 'SP', '01', '2024-03-05'), (2, 'Bia', 'RJ', '02', "
        "'2023-01-10'),"
        " (3, 'O''Neil', 'MG', '01', '2024-03-05'), (4, 'Caio', 'SP', '02', null);"
        // 1 (ana's own): from SP, newest first. 2 (bia's, shared): the name asked, at most 1.
        // 3 (bia's own): not offered to ana. 4 (ana's): a column no dictionary holds.
        "insert into filtros (limiteRegistros, aplicativo, modulo, rotina, nome, idUsuarioCadastro,"
        " restritoUsuario) values (null, 'Torvik', 'Torvik', 'FormLista', 'SP', 7, '1'),"
        " (1, 'Torvik', 'Torvik', 'FormLista', 'Perguntado', 8, '0'),"
        " (null, 'Torvik', 'Torvik', 'FormLista', 'Reservado', 8, '1'),"
        " (null, 'Torvik', 'Torvik', 'FormLista', 'Quebrado', 99, '0');"
        "insert into filtro_campos values (1, 'pessoas', 'uf', '0', 'SP', null, '0', 0),"
        " (2, 'pessoas', 'nome', '6', 'a', null, '1', 0), (4, 'pessoas', 'salario', '0', '1', null, '0', 0);"
        "insert into filtro_ordens values (1, 'pessoas', 'id', '1', 0);"));
    ctx.conexao = &c;
    ctx.usuario = &usuario;
    ctx.interacao = &interacao;
    escopo.emplace(ctx);
    tela = widgets::Form::create<TelaPessoas>();
  }
  void TearDown() override {
    tela.reset();
    escopo.reset();
  }

  DicionarioFiltrosTela dic;
  UsuarioTeste usuario;
  InteracaoFiltros interacao;
  core::TContexto ctx;
  std::optional<core::TContextoScope> escopo;
  std::unique_ptr<TelaPessoas> tela;
};

}  // namespace kelpo::test
