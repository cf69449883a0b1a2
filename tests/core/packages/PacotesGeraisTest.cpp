// The utility and web-API monitor packages, installed in a database of their own.
#include "core/schema/packages/PackageCollection.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/TabelasPacotes.h"
#include "platform/db/DatabaseError.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

class PacotesGerais : public ::testing::Test {
 protected:
  QString texto(const QString& sql) { return test::queryText(c, sql); }
  test::ScratchDatabase banco;
  db::Connection& c = banco.connection();
};

TEST_F(PacotesGerais, AFailedJobCallLeavesOneRowOfItsJob) {
  test::criarTabelas(c, {"brenn_monitor_log"});
  ASSERT_EQ(test::instalarPacote(c, *TPackageCollection::GetPackageBrenn()), "");
  c.BeginTrans();
  c.Execute("select pck_kelpo_brenn.sreglogfail('sem resposta')");
  EXPECT_EQ(texto("select nome_job, status_execucao, msg_retorno, datahora_execucao = localtimestamp "
                  "from brenn_monitor_log"),
            "s_ctenv_esocial,F,sem resposta,True");
  c.RollbackTrans();
}

TEST_F(PacotesGerais, UtilityFunctions) {
  test::criarTabelas(c, {"log_detalhes", "pessoas_movimentacoes", "tabela_movimentacoes"});
  ASSERT_EQ(test::instalarPacote(c, *TPackageCollection::getPackageUtil()), "");
  struct Caso {
    const char* sql;
    const char* esperado;
  };
  const Caso casos[] = {
      {"pck_kelpo_util.getnomeprocesso('fol', 'Q', null, '1')", "Folha quinzenal + Adt. 13° Sal."},
      {"pck_kelpo_util.getnomeprocesso('quiX', null, null, null)", "Folha quinzenal"},
      {"pck_kelpo_util.getnomeprocesso('adt', null, ' 2a parcela ', null)", "Adiantamento (2a parcela)"},
      {"pck_kelpo_util.getnomeprocesso('fol', 'M', repeat('x', 40), '1')", "<null>"},
      {"pck_kelpo_util.getnomemes(13)", "13"},
      {"pck_kelpo_util.getnomemes(null)", "00"},
      {"pck_kelpo_util.getdesccompetencia(3, 2024)", "Março/2024"},
      {"pck_kelpo_util.getdatafmt(null)", "<null>"},
      {"pck_kelpo_util.getcategoria('304')", "<null>"},
      {"pck_kelpo_util.getcategoria(' 103 ')", "Empregado - Aprendiz"},
      {"pck_kelpo_util.getocorrencia(null)", "Trabalhador nunca esteve exposto a agente nocivo"},
      {"pck_kelpo_util.gettipopessoa('T')", "Aposentado"},
      {"pck_kelpo_util.getdiasafastmesmomotivo(1, null, null, 'X')", "0"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.sql);
    EXPECT_EQ(texto(QStringLiteral("select ") + caso.sql), caso.esperado);
  }
  try {
    c.Execute("select pck_kelpo_util.getdiasafastmesmomotivo(1, 5, '2024-01-01', 'X')");
    ADD_FAILURE() << "a direção inválida passou";
  } catch (const db::EDatabaseError& e) {
    EXPECT_EQ(e.applicationCode(), -20001);
  }
}

TEST_F(PacotesGerais, TheLeaveDaysOfLinkedLeavesBeforeOrAfterADate) {
  test::criarTabelas(c, {"log_detalhes", "pessoas_movimentacoes", "tabela_movimentacoes"});
  ASSERT_EQ(test::instalarPacote(c, *TPackageCollection::getPackageUtil()), "");
  c.Execute("insert into tabela_movimentacoes (codigo, diasremuneracao) values ('P1', 15)");
  c.Execute(
      "insert into pessoas_movimentacoes (id, idpessoa, idmovimentacaoorigem, datainicial, datafinal, "
      "codmovimentacao) values (5, 1, null, '2024-01-01', '2024-01-10', 'P1'), (6, 1, 5, '2024-02-01', "
      "'2024-02-05', 'P1'), (7, 1, 5, '2024-04-01', null, 'P1')");
  EXPECT_EQ(texto("select pck_kelpo_util.getdiasafastmesmomotivo(1, 5, '2024-03-01', 'T')"), "15");
  // The open leave counts up to today.
  EXPECT_EQ(texto("select pck_kelpo_util.getdiasafastmesmomotivo(1, 5, '2024-03-01', 'F') = current_date - "
                  "date '2024-04-01' + 1"),
            "True");
}

TEST_F(PacotesGerais, AuditDetailsOfChangedAndDeletedValues) {
  test::criarTabelas(c, {"log_detalhes", "pessoas_movimentacoes", "tabela_movimentacoes"});
  ASSERT_EQ(test::instalarPacote(c, *TPackageCollection::getPackageUtil()), "");
  c.Execute("select pck_kelpo_util.lgu(1, 'nome', null::varchar, null::varchar)");
  c.Execute("select pck_kelpo_util.lgu(1, 'nome', 'Ana'::varchar, null::varchar)");
  c.Execute("select pck_kelpo_util.lgu(1, 'valor', 1.5::numeric, 1.5::numeric)");
  c.Execute("select pck_kelpo_util.lgu(1, 'valor', 1.5::numeric, 2::numeric)");
  c.Execute("select pck_kelpo_util.lgd(2, 'obs', repeat('x', 300)::text)");
  c.Execute("select pck_kelpo_util.lgd(2, 'vazio', null::text)");
  EXPECT_EQ(
      texto("select idlog, campo, coalesce(valornovo, '-'), length(valorantigo) from log_detalhes order by "
            "idlog, campo"),
      "1,nome,-,3|1,valor,2,3|2,obs,-,255");
}

}  // namespace
}  // namespace kelpo::core
