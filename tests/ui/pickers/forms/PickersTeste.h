// The picker screen tests' world: a dictionary with the registers they
// offer, the same tables in a scratch schema, and the thread's context on
// its connection.
#pragma once

#include "core/base/Contexto.h"
#include "core/db/uConnection.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "core/dictionary/EstruturaAbstract.h"
#include "fixtures/ScratchSchemaTest.h"
#include "ui/forms/FrmModeloLista.h"

#include "../../forms/FormsTeste.h"

#include <optional>

namespace kelpo::test {

class DicionarioPickers {
 public:
  DicionarioPickers() {
    using namespace core;
    auto estrutura = std::make_unique<TEstruturaAbstract>();
    TDatabase& db = estrutura->Estrutura();
    auto tabela = [&](const char* nome,
                      std::initializer_list<std::pair<const char*, std::pair<TTipo, int>>> campos) {
      auto t = std::make_unique<TTabela>(QString::fromLatin1(nome), QStringLiteral("teste"));
      for (const auto& [c, tipo] : campos)
        t->addCampo(std::make_unique<TCampo>(QString::fromLatin1(c), QStringLiteral("c"), tipo.first,
                                             tipo.second, tcNull));
      t->enableLog(false);
      db.addTabela(std::move(t));
    };
    tabela("hierarquias", {{"codigo", {tcChar, 4}}, {"nome", {tcVarchar, 40}}});
    tabela("cargos", {{"codigo", {tcVarchar, 6}}, {"nome", {tcVarchar, 40}}, {"codFamilia", {tcVarchar, 4}}});
    tabela("tabela_habilidades", {{"id", {tcInt, 0}}, {"nome", {tcVarchar, 40}}});
    tabela("departamentos", {{"codigo", {tcVarchar, 12}}, {"nome", {tcVarchar, 40}}});
    tabela(
        "tabela_municipios",
        {{"codigo", {tcInt, 0}}, {"codigoDV", {tcInt, 0}}, {"nome", {tcVarchar, 60}}, {"UF", {tcChar, 2}}});
    tabela("setores", {{"codigo", {tcVarchar, 2}}, {"nome", {tcVarchar, 40}}});
    tabela("niveis", {{"codigo", {tcVarchar, 3}}, {"nome", {tcVarchar, 40}}, {"inativo", {tcChar, 1}}});
    tabela("tabela_situacoes", {{"codigo", {tcVarchar, 2}}, {"descricao", {tcVarchar, 40}}});
    tabela("tabela_movimentacoes", {{"codigo", {tcVarchar, 3}},
                                    {"codsituacao", {tcVarchar, 2}},
                                    {"descricaoresumida", {tcVarchar, 40}}});
    tabela("fp_eventos", {{"codigo", {tcChar, 4}},
                          {"nome", {tcVarchar, 40}},
                          {"tipo", {tcChar, 1}},
                          {"referencia", {tcChar, 1}},
                          {"codESocial", {tcVarchar, 4}}});
    tabela("pessoas", {{"id", {tcInt, 0}},
                       {"codigo", {tcChar, 6}},
                       {"nome", {tcVarchar, 40}},
                       {"tipoPessoa", {tcChar, 1}},
                       {"inativo", {tcChar, 1}},
                       {"codHierarquia", {tcChar, 4}}});
    anterior_ = publicarDicionario(congelarEstrutura(std::move(estrutura)));
  }
  ~DicionarioPickers() { core::publicarDicionario(std::move(anterior_)); }

 private:
  std::shared_ptr<const core::TDatabase> anterior_;
};

// Moves to the row whose code, blanks aside, is `codigo`.
inline bool irPara(db::DataSet* ds, const QString& codigo) {
  for (ds->First(); !ds->Eof(); ds->Next())
    if (ds->FieldByName(QStringLiteral("codigo")).AsString().trimmed() == codigo) return true;
  return false;
}

class PickersBanco : public ScratchSchemaTest {
 protected:
  void SetUp() override {
    c.Execute(QStringLiteral(
        "create table hierarquias (codigo char(4) primary key, nome varchar(40));"
        "create table cargos (codigo varchar(6) primary key, nome varchar(40), codfamilia varchar(4));"
        "create table tabela_habilidades (id int primary key, nome varchar(40));"
        "insert into tabela_habilidades values (1, 'Comunicação'), (2, 'Liderança'), (3, 'Negociação'),"
        " (4, 'Planejamento'), (5, 'Redação');"
        "create table setores (codigo varchar(2) primary key, nome varchar(40));"
        "create table niveis (codigo varchar(3) primary key, nome varchar(40), inativo char(1));"
        "create table tabela_situacoes (codigo varchar(2) primary key, descricao varchar(40));"
        "create table tabela_movimentacoes (codigo varchar(3) primary key, codsituacao varchar(2),"
        " descricaoresumida varchar(40));"
        "insert into tabela_situacoes values ('AF', 'Afastado'), ('FE', 'Férias'), ('XX', 'Sem movimentos');"
        "insert into tabela_movimentacoes values ('12', 'AF', 'Doença'), ('15', 'AF', 'Acidente'),"
        " ('17', 'AF', 'Maternidade'), ('20', 'FE', 'Gozo');"
        "insert into setores values ('01', 'Pessoal'), ('02', 'Financeiro'), ('03', 'Vendas');"
        "insert into niveis values ('1', 'Matriz', 'N'), ('101', 'Compras', 'N'), ('102', 'Fábrica', 'S'),"
        " ('2', 'Filial', 'N');"
        "create table fp_eventos (codigo char(4) primary key, nome varchar(40), tipo char(1), referencia "
        "char(1),"
        " codESocial varchar(4));"
        "create table pessoas (id bigint primary key, codigo char(6), nome varchar(40), tipoPessoa char(1),"
        " inativo char(1), codHierarquia char(4));"
        "create table configuracoes (regimeEmpresa char(1));"
        "insert into hierarquias values ('0001', 'Matriz'), ('0007', 'Filial 7'), ('A7', 'Loja A7'),"
        " ('0105', 'Filial 105');"
        "insert into cargos values ('000012', 'Analista', null), ('12', 'Curto', 'F2'),"
        " ('000020', 'Gerente', 'F1'), ('000030', 'Diretor', 'F1');"
        "insert into fp_eventos values ('0012', 'Salário', 'V', 'H', '1000'), ('AB', 'Adiantamento', 'D', "
        "'V', "
        "null), ('0020', 'INSS', 'X', 'Z', '9201');"));
    ctx.conexao = &c;
    escopo.emplace(ctx);
  }

  DicionarioPickers dic;
  core::TContexto ctx;
  std::optional<core::TContextoScope> escopo;
};

}  // namespace kelpo::test
