// The general-use context against the database: the competence it works in,
// reading tables and queries, and the employee's dependants.
#include "ContextoTeste.h"
#include "fixtures/PessoasFolhaTeste.h"
#include "fixtures/ProgramasTeste.h"
#include "fixtures/QStringPrinter.h"
#include "formula/language/AnalysisError.h"
#include "formula/language/GeralEvaluate.h"
#include "platform/db/Connection.h"

#include <gtest/gtest.h>

namespace kelpo::formula {
namespace {

using test::Contexto;

class GeralEvaluate : public ::testing::Test {
 protected:
  kelpo::test::PessoasFolhaTeste banco;
};

TEST_F(GeralEvaluate, TakesTheModulesCompetenceAtEachRunUntilTheCallerSetsOne) {
  kelpo::test::ProgramasTeste programas(QStringLiteral("GPE"));
  Contexto<TGeralEvaluate> f("resultado := competenciames * 10000 + competenciaano");
  EXPECT_EQ(f.run().toInt64(), 32024);
  banco.competencia.setMesAno(4, 2024);
  EXPECT_EQ(f.run().toInt64(), 42024);

  programas.sigla = QStringLiteral("PTE");
  banco.competenciaPonto.setMesAno(7, 2023);
  EXPECT_EQ(f.run().toInt64(), 72023);

  f->setCompetencia(5, 2024);
  banco.competenciaPonto.setMesAno(8, 2023);
  EXPECT_EQ(f.run().toInt64(), 52024);
}

TEST_F(GeralEvaluate, DadoTabelaReadsDeclaredNamesOnlyAndNeverFails) {
  banco.c().Execute(QStringLiteral("insert into cargos (codigo, nome) values ('0001', 'Gerente')"));
  struct Caso {
    const char* formula;
    const char* esperado;
    int consultas;  // queries the context keeps afterwards
  };
  const Caso casos[] = {
      {R"(dadotabela("cargos", "codigo", "nome", "0001"))", "Gerente", 1},
      {R"(dadotabela("CARGOS", "Codigo", "NOME", "0001"))", "Gerente", 1},
      {R"(dadotabela("cargos", "codigo", "nome", "0002"))", "", 1},
      {R"(dadotabela("cargos", "codigo", "nome", ""))", "", 0},
      {R"(dadotabela("cargos", "codigo", "nome; delete from cargos", "0001"))", "", 0},
      {R"(dadotabela("cargos c, pessoas", "codigo", "nome", "0001"))", "", 0},
      {R"(dadotabela("naoexiste", "codigo", "nome", "0001"))", "", 0},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.formula);
    Contexto<TGeralEvaluate> f(QStringLiteral("resultado := ") + QString::fromUtf8(caso.formula));
    EXPECT_EQ(f.run().toString(), QString::fromUtf8(caso.esperado));
    EXPECT_EQ(f->consultasAbertas(), caso.consultas);
  }
  EXPECT_EQ(kelpo::test::queryText(banco.c(), QStringLiteral("select nome from cargos")), "Gerente");

  Contexto<TGeralEvaluate> tres(R"(resultado := dadotabela("cargos", "codigo", "nome"))");
  try {
    tres.run();
    FAIL();
  } catch (const ESemanticError& e) {
    EXPECT_EQ(e.getMessage(), "Número de parâmetros inválido passado para função \"dadoTabela\"");
  }
}

TEST_F(GeralEvaluate, DadoConsultaKeepsANamedQueryAndRunsOnlyOneReadingStatement) {
  Contexto<TGeralEvaluate> nomeada(
      R"(resultado := dadoconsulta("select 'a' as k, 'um' as v", "k", "v", "a", "q") + )"
      R"(dadoconsulta("select 'a' as k, 'dois' as v", "k", "v", "a", " q "))");
  EXPECT_EQ(nomeada.run().toString(), "umum");
  Contexto<TGeralEvaluate> avulsa(
      R"(resultado := dadoconsulta("select id, nome from pessoas", "id", "nome", "2") + )"
      R"(dadoconsulta("select id, nome from pessoas", "id", "nome", "9"))");
  EXPECT_EQ(avulsa.run().toString(), "Bruno");
  EXPECT_EQ(avulsa->consultasAbertas(), 0);

  // The caller's transaction survives a refused or failing query untouched.
  banco.c().BeginTrans();
  banco.c().Execute(QStringLiteral("insert into cargos (codigo, nome) values ('0009', 'Novo')"));
  const char* recusadas[] = {
      "update pessoas set nome = 'X'",
      "select 1 as k, 1 as v; delete from pessoas",
      "select * from tabela_que_nao_existe",
      "select 1 as k, 1 as v from pessoas where pg_sleep(0) is null or nome = 'X' for update",
  };
  for (const char* sql : recusadas) {
    SCOPED_TRACE(sql);
    Contexto<TGeralEvaluate> f(
        QStringLiteral(R"(resultado := dadoconsulta("%1", "k", "v", "1"))").arg(QString::fromUtf8(sql)));
    try {
      f.run();
      ADD_FAILURE() << "ran";
    } catch (const ESemanticError& e) {
      EXPECT_EQ(e.getMessage(), "Falha na execução da consulta na função \"dadoConsulta\"");
    }
  }
  banco.c().CommitTrans();
  EXPECT_EQ(kelpo::test::queryText(banco.c(), QStringLiteral("select nome from pessoas order by id")),
            "Ana|Bruno");
  EXPECT_EQ(kelpo::test::queryText(banco.c(), QStringLiteral("select nome from cargos")), "Novo");

  Contexto<TGeralEvaluate> poucos(R"(resultado := dadoconsulta("select 1", "k", "v"))");
  EXPECT_THROW(poucos.run(), ESemanticError);
}

TEST_F(GeralEvaluate, LoopsOverTheCurrentEmployeesDependants) {
  Contexto<TGeralEvaluate> f(
      "n := 0\rnomes := \"\"\rPERCORRA dependente\r  n := n + 1\r  nomes := nomes + dependente.nome\r"
      "FIMPERCORRA\rresultado := nomes");
  auto pessoas = banco.pessoas();
  auto dependentes = banco.dependentes();
  try {
    f->setDependentes(dependentes.get());
    ADD_FAILURE() << "dependants without an employee";
  } catch (const core::EKelpoException& e) {
    EXPECT_EQ(e.Message(), "Objeto colaboradores não definido para avaliação");
  }
  f->setColaborador(pessoas.get());
  f->setDependentes(dependentes.get());
  EXPECT_EQ(f.run().toString(), "");  // Ana has none
  EXPECT_EQ(f->getVariable(QStringLiteral("n"))->value.toInt64(), 0);
  pessoas->Next();
  EXPECT_EQ(f.run().toString(), "CaioDuda");
  EXPECT_EQ(f->getVariable(QStringLiteral("n"))->value.toInt64(), 2);
}

}  // namespace
}  // namespace kelpo::formula
