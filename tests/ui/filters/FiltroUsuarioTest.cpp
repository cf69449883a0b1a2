// Stored filters rendered onto a query builder, and the rendered statements
// run on PostgreSQL.
#include "core/base/Contexto.h"
#include "core/base/uExceptions.h"
#include "core/db/QueryBuilder.h"
#include "core/dictionary/Database.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "core/dictionary/EstruturaAbstract.h"
#include "core/dictionary/Tabela.h"
#include "fixtures/DicionarioTeste.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"
#include "platform/db/Query.h"
#include "ui/filters/uFiltroUsuario.h"

#include <gtest/gtest.h>

using namespace kelpo;
using ui::TCondicaoFiltro;

namespace {

// The tables of the tests, declared in a dictionary published for the test.
class DicionarioFiltros {
 public:
  DicionarioFiltros() {
    using namespace core;
    auto estrutura = std::make_unique<TEstruturaAbstract>();
    TDatabase& db = estrutura->Estrutura();
    auto tabela = [&](const char* nome, std::initializer_list<std::pair<const char*, TTipo>> campos) {
      auto t = std::make_unique<TTabela>(QString::fromLatin1(nome), QStringLiteral("teste"));
      for (const auto& [c, tipo] : campos)
        t->addCampo(std::make_unique<TCampo>(QString::fromLatin1(c), QStringLiteral("c"), tipo, 40, tcNull));
      t->enableLog(false);
      db.addTabela(std::move(t));
    };
    tabela("pessoas", {{"id", tcInt},
                       {"nome", tcVarchar},
                       {"uf", tcVarchar},
                       {"codCargo", tcVarchar},
                       {"dataAdmissao", tcDate}});
    tabela("cargos", {{"codigo", tcVarchar}, {"nome", tcVarchar}});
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
    anterior_ = publicarDicionario(congelarEstrutura(std::move(estrutura)));
  }
  ~DicionarioFiltros() { core::publicarDicionario(std::move(anterior_)); }

 private:
  std::shared_ptr<const core::TDatabase> anterior_;
};

std::unique_ptr<core::TQueryBuilder> construtor() {
  auto b = std::make_unique<core::TQueryBuilder>(QStringLiteral("pessoas"), QStringLiteral("p"), false);
  b->setFields(QStringLiteral("p.id"));
  b->addLeftJoin(QStringLiteral("cargos"), QStringLiteral("c"), QStringLiteral("c.codigo = p.codCargo"));
  return b;
}

TCondicaoFiltro cond(const char* campo, const char* op, const QString& valor, int conector = -1,
                     const char* tabela = "pessoas") {
  return {QString::fromLatin1(tabela),
          QString::fromLatin1(campo),
          QString::fromLatin1(op),
          valor,
          conector,
          false};
}

class FiltroRender : public ::testing::Test {
 protected:
  QString render(std::vector<TCondicaoFiltro> condicoes, const QStringList& respostas = {}) {
    ui::TFiltroUsuario f;
    f.condicoes = std::move(condicoes);
    return ui::renderizarFiltro(f, *builder, respostas, *core::dicionarioPublicado()).condicoes.join(' ');
  }
  DicionarioFiltros dic;
  std::unique_ptr<core::TQueryBuilder> builder = construtor();
};

TEST_F(FiltroRender, OperatorsRenderTheirText) {
  struct Caso {
    const char* op;
    QString valor;
    const char* esperado;
  };
  const Caso casos[] = {
      {"0", "SP, RJ,", "p.\"uf\" IN ( 'SP','RJ' )"},
      {"1", "10", "p.\"uf\" NOT IN ( '10' )"},
      {"0", "05/03/2024", "p.\"uf\" IN ( to_date('05/03/2024', 'dd/mm/yyyy' ) )"},
      {"0", "05/03/2024,06/03/2024", "p.\"uf\" IN ( '05/03/2024','06/03/2024' )"},
      {"2", " 1000", "p.\"uf\" > ' 1000'"},
      {"5", "05/03/2024", "p.\"uf\" <= to_date('05/03/2024', 'dd/mm/yyyy' )"},
      {"6", "O'Neil", "p.\"uf\" like '%O''Neil%'"},
      {"6", "05/03/2024", "p.\"uf\" like '%05/03/2024%'"},
      {"7", "a", "p.\"uf\" like 'a%'"},
      {"8", "a", "p.\"uf\" like '%a'"},
      {"9", "x", "p.\"uf\" not  like '%x%'"},
      {"A", "x", "p.\"uf\" not  like 'x%'"},
      {"B", "x", "p.\"uf\" not  like '%x'"},
      {"C", "ignorado", "p.\"uf\" is null"},
      {"D", "", "p.\"uf\" is not null"},
      {"Z", "SP", "p.\"uf\" IN ( 'SP' )"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(render({cond("uf", c.op, c.valor)}), QString::fromUtf8(c.esperado)) << c.op;
}

TEST_F(FiltroRender, ConnectorsAliasesAndAskedValues) {
  EXPECT_EQ(render({cond("uf", "0", "SP", 1), cond("nome", "6", "a", 0), cond("nome", "7", "b", 1, "cargos"),
                    cond("uf", "0", "RJ", 7)}),
            "p.\"uf\" IN ( 'SP' ) and p.\"nome\" like '%a%' or c.\"nome\" like 'b%' p.\"uf\" IN ( 'RJ' )");
  // A table the builder does not read: the column alone.
  EXPECT_EQ(render({cond("idFiltro", "0", "1", -1, "filtro_campos")}), "\"idfiltro\" IN ( '1' )");
  // Asked values are taken in order; "Nulo" asks nothing.
  auto perguntada = cond("uf", "0", "", 0);
  perguntada.informado = true;
  auto nula = cond("nome", "C", "", 0);
  nula.informado = true;
  EXPECT_EQ(render({perguntada, nula, perguntada}, {"SP", "RJ"}),
            "p.\"uf\" IN ( 'SP' ) and p.\"nome\" is null and p.\"uf\" IN ( 'RJ' )");
}

TEST_F(FiltroRender, EmptyValuesAndUndescribedNamesFail) {
  const std::vector<std::vector<TCondicaoFiltro>> invalidos = {
      {cond("uf", "0", " , ")},
      {cond("uf", "2", "  ")},
      {cond("naoExiste", "0", "1")},
      {cond("uf", "0", "1", -1, "naoExiste")},
      {cond("uf; drop table pessoas", "0", "1")},
      {cond("uf", "0", "1", -1, "pessoas p, pg_user")},
  };
  for (const auto& c : invalidos) {
    try {
      render(c);
      ADD_FAILURE() << c.front().campo.toStdString();
    } catch (const core::EKelpoException& e) {
      EXPECT_EQ(QString::fromStdString(e.what()), QString::fromUtf8(ui::MSG_FALHA_FILTRO));
    }
  }
}

TEST(FiltroOperadores, CaptionsAndPhrases) {
  EXPECT_EQ(ui::legendaOperador("9"), "Não contém");
  EXPECT_EQ(ui::fraseOperador("B"), " não termine com");
  EXPECT_EQ(ui::operadorSql("X"), "IN");
  EXPECT_EQ(ui::moduloFiltro("CS"), "CargoSalario");
  EXPECT_EQ(ui::moduloFiltro("XYZ"), "Torvik");
}

// Stored filters in a scratch schema, applied and run.
class FiltroAplicado : public ::testing::Test {
 protected:
  FiltroAplicado() {
    c.Execute(QStringLiteral(
        "create table pessoas (id int, nome varchar(40), uf varchar(2), codCargo varchar(5), dataAdmissao "
        "date);"
        "create table cargos (codigo varchar(5), nome varchar(40));"
        "create table filtros (id int, limiteRegistros int, aplicativo varchar(20), modulo varchar(20),"
        " rotina varchar(100), nome varchar(100), idUsuarioCadastro int, restritoUsuario char(1));"
        "create table filtro_campos (idFiltro int, tabela varchar(30), campo varchar(30), operador char(1),"
        " valor varchar(100), conector char(1), informado char(1), ordem int);"
        "create table filtro_ordens (idFiltro int, tabela varchar(30), campo varchar(30), tipoOrdem char(1), "
        "ordem int);"
        "insert into cargos values ('01', 'Analista'), ('02', 'Gerente');"
        "insert into pessoas values (1, 'Ana', 'SP', '01', '2024-03-05'), (2, 'Bia', 'RJ', '02', "
        "'2023-01-10'),"
        " (3, 'O''Neil', 'MG', '01', '2024-03-05'), (4, 'Caio', 'SP', '02', null);"
        "insert into filtros values (1, 1, 'Torvik', 'Folha', 'FormLista', 'SP e cargo', 7, '1'),"
        " (2, null, 'Torvik', 'Folha', 'FormLista', 'Perguntado', 8, '0'),"
        " (3, 0, 'Torvik', 'Folha', 'FormLista', 'Quebrado', 8, '1'),"
        " (4, null, 'Torvik', 'Ponto', 'FormLista', 'Outro modulo', 7, '0');"
        // 1: (uf = SP and cargo Analista or admitted 05/03/2024), newest id first, at most 1.
        "insert into filtro_campos values (1, 'pessoas', 'uf', '0', 'SP,', '1', '0', 0),"
        " (1, 'cargos', 'nome', '6', 'nali', '0', '0', 1), (1, 'pessoas', 'dataadmissao', '0', '05/03/2024', "
        "'1', '0', 2);"
        "insert into filtro_ordens values (1, 'pessoas', 'id', '1', 0);"
        "insert into filtro_campos values (2, 'pessoas', 'nome', '6', null, null, '1', 0);"
        "insert into filtro_ordens values (2, 'pessoas', 'nome', '0', 0);"
        "insert into filtro_campos values (3, 'pessoas', 'uf) or (1=1', '0', 'SP', null, '0', 0);"));
    ctx.conexao = &c;
    ctx.interacao = &interacao;
  }

  QString ids(core::TQueryBuilder& b) {
    auto q = b.CreateQuery();
    QStringList r;
    for (; !q->Eof(); q->Next()) r << q->Fields(0).AsString();
    return r.join(',');
  }

  DicionarioFiltros dic;
  test::ScratchSchema schema;
  db::Connection& c = schema.connection();
  test::InteracaoTeste interacao;
  core::TContexto ctx;
};

TEST_F(FiltroAplicado, ConditionsOrdersAndLimitRunOnTheServer) {
  const core::TContextoScope escopo(ctx);
  auto b = construtor();
  b->addWhere(QStringLiteral("p.id > 0"));
  ASSERT_EQ(ui::aplicarFiltro(1, *b, {}), ui::TResultadoFiltro::Aplicado);
  EXPECT_EQ(b->getExtraWhere().trimmed(),
            "p.\"uf\" IN ( 'SP' ) and c.\"nome\" like '%nali%' or p.\"dataadmissao\" IN ( "
            "to_date('05/03/2024', 'dd/mm/yyyy' ) )");
  // (SP and Analista) or admitted that day: 1 and 3; newest first, one row.
  EXPECT_EQ(ids(*b), "3");
}

TEST_F(FiltroAplicado, EveryOperatorRendersAStatementTheServerRuns) {
  const core::TContextoScope escopo(ctx);
  struct Caso {
    const char* campo;
    const char* op;
    const char* valor;
    const char* ids;
  };
  const Caso casos[] = {
      {"uf", "0", "SP, RJ,", "1,2,4"},
      {"uf", "1", "SP", "2,3"},
      {"dataAdmissao", "0", "05/03/2024", "1,3"},
      {"dataAdmissao", "2", "01/01/2024", "1,3"},
      {"nome", "3", "Bia", "1"},
      {"nome", "4", "Caio", "3,4"},
      {"nome", "5", "Ana", "1"},
      {"nome", "6", "'N", "3"},
      {"nome", "7", "B", "2"},
      {"nome", "8", "a", "1,2"},
      {"nome", "9", "a", "3"},
      {"nome", "A", "B", "1,3,4"},
      {"nome", "B", "a", "3,4"},
      {"dataAdmissao", "C", "", "4"},
      {"dataAdmissao", "D", "x", "1,2,3"},
      {"uf", "Q", "MG", "3"},
  };
  for (const Caso& c : casos) {
    auto b = construtor();
    ui::TFiltroUsuario f;
    f.condicoes = {cond(c.campo, c.op, QString::fromUtf8(c.valor))};
    b->addExtraWhere(ui::renderizarFiltro(f, *b, {}, *core::dicionarioPublicado()).condicoes.join(' '));
    b->setOrderBy("p.id");
    EXPECT_EQ(ids(*b), c.ids) << c.campo << " " << c.op;
  }
}

TEST_F(FiltroAplicado, AskedValuesAndCancelledPrompt) {
  const core::TContextoScope escopo(ctx);
  auto b = construtor();
  std::vector<TCondicaoFiltro> perguntas;
  ASSERT_EQ(ui::aplicarFiltro(2, *b,
                              [&](const std::vector<TCondicaoFiltro>& p) {
                                perguntas = p;
                                return QStringList{"'N"};
                              }),
            ui::TResultadoFiltro::Aplicado);
  ASSERT_EQ(perguntas.size(), 1u);
  EXPECT_EQ(perguntas[0].campo, "nome");
  EXPECT_EQ(ids(*b), "3");

  auto cancelado = construtor();
  EXPECT_EQ(ui::aplicarFiltro(2, *cancelado, [](const auto&) { return QStringList(); }),
            ui::TResultadoFiltro::Cancelado);
  EXPECT_TRUE(cancelado->getExtraWhere().isEmpty());
  QStringList todos = ids(*cancelado).split(',');
  todos.sort();
  EXPECT_EQ(todos, QStringList({"1", "2", "3", "4"}));
}

TEST_F(FiltroAplicado, AColumnTheDictionaryDoesNotDescribeIsRefused) {
  const core::TContextoScope escopo(ctx);
  auto b = construtor();
  EXPECT_EQ(ui::aplicarFiltro(3, *b, {}), ui::TResultadoFiltro::Falha);
  EXPECT_EQ(interacao.mensagens, QStringList{QString::fromUtf8(ui::MSG_FALHA_FILTRO)});
  EXPECT_TRUE(b->getExtraWhere().isEmpty());
}

TEST_F(FiltroAplicado, FiltersOfferedToAUser) {
  const core::TContextoScope escopo(ctx);
  const auto nomes = [](const std::vector<ui::TFiltroDisponivel>& v) {
    QStringList r;
    for (const auto& f : v) r << f.nome;
    return r;
  };
  EXPECT_EQ(nomes(ui::filtrosDisponiveis("Folha", "FormLista", 7)),
            QStringList({"Perguntado", "SP e cargo"}));
  EXPECT_EQ(nomes(ui::filtrosDisponiveis("Folha", "FormLista", 8)), QStringList({"Perguntado", "Quebrado"}));
}

}  // namespace
