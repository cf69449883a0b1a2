// The time-keeping package, in a database of its own.
#include "core/schema/packages/PackageCollection.h"
#include "core/util/SqlCompensacaoBH.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/TabelasPacotes.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

class PacotePonto : public ::testing::Test {
 protected:
  void SetUp() override {
    test::criarTabelas(
        c, {"pt_bh_movimentacoes", "pt_bh_compensacoes", "pt_bancoshoras", "extrato_bh_compensacoes_v",
            "pt_espelhoponto", "horariotrabalho", "pt_justificativas", "pt_tabela_justificativas",
            "pt_grupos_batimentos_pessoas", "pt_grupos_batimentos", "pt_periodos", "pt_periodos_pessoas",
            "pt_batimentos", "pt_parametros_gerais", "pessoas", "cargahoraria"});
    const auto util = TPackageCollection::getPackageUtil();
    c.Execute(util->GetSpecSQL());
    c.Execute(util->GetBodySQL());
    ASSERT_EQ(test::instalarPacote(c, *TPackageCollection::GetPackagePonto()), "");
  }
  QString texto(const QString& sql) { return test::queryText(c, sql); }
  void movimento(int id, int pessoa, const char* horas, const char* data) {
    c.Query(
        "insert into pt_bh_movimentacoes (id, idpessoa, idbancohoras, databanco, qtdhoras) values (:id, :p, "
        "1, "
        ":d::timestamp, :h::numeric)",
        {{"id", id}, {"p", pessoa}, {"d", data}, {"h", horas}});
  }

  test::ScratchDatabase banco;
  db::Connection& c = banco.connection();
};

TEST_F(PacotePonto, TimeFormats) {
  struct Caso {
    const char* sql;
    const char* esperado;
  };
  const Caso casos[] = {
      {"centesimaltominute(1.5)::text", "90"},
      {"centesimaltominute(-0.25)::text", "-15"},
      {"centesimaltominute(1.999)::text", "120"},
      {"minutestotimestring(-75)", "-01:15"},
      {"minutestotimestring(6000)", "100:00"},
      {"minutestotimestring(0)", "<null>"},
      {"minutestotimestring(0, 0)", "00:00"},
      {"fmtdatetime(null) || to_char(pck_kelpo_ponto.gethoras('25:30'), 'YYYY-MM-DD HH24:MI')", "<null>"},
      {"gethoras('25:30') = timestamp '1899-12-31 01:30'", "True"},
      {"fmtdatetime(pck_kelpo_ponto.gethoras(' 25:30 '))", "25:30"},
      {"gethoras('xx:30')", "<null>"},
      {"gethoras('2530')", "<null>"},
      {"timetocentesimal(pck_kelpo_ponto.centesimaltotime(1.5)) between 1.4999 and 1.5001", "True"},
      {"getnomeacaojustificativa(' CBH ')", "Crédito (Banco de horas)"},
      {"getnomeacaojustificativa('X')", "<null>"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.sql);
    EXPECT_EQ(texto(QStringLiteral("select pck_kelpo_ponto.") + caso.sql), caso.esperado);
  }
}

TEST_F(PacotePonto, DebitsOffsetTheOldestCreditsOfTheSamePersonOnly) {
  movimento(1, 7, "2", "2024-01-01");
  movimento(2, 7, "1", "2024-01-02");
  movimento(3, 7, "-2.5", "2024-01-03");
  movimento(4, 8, "-1", "2024-01-01");
  c.BeginTrans();
  c.Execute("select pck_kelpo_ponto.compensarbhbyid(1)");
  EXPECT_EQ(texto("select idcompensando || '>' || idcompensado || '=' || trim_scale(qtdhoras) from "
                  "pt_bh_compensacoes "
                  "order by idcompensado"),
            "3>1=2|3>2=0.5");
  // The procedure leaves the transaction to its caller.
  EXPECT_TRUE(c.InTransaction());
  c.RollbackTrans();
  EXPECT_EQ(texto("select count(*) from pt_bh_compensacoes"), "0");
  // A debit larger than every open credit stays open for the next run.
  movimento(5, 7, "-1", "2024-01-04");
  c.Execute("select pck_kelpo_ponto.compensarbh(7, 1)");
  c.Execute("select pck_kelpo_ponto.compensarbh(7, 1)");
  EXPECT_EQ(texto("select sum(qtdhoras)::text from pt_bh_compensacoes"), "3.0000");
}

TEST_F(PacotePonto, TheOpenMovementsKeepTheSignOfTheirOpenMinutes) {
  movimento(1, 7, "-1", "2024-03-01");   // 60 minutes owed, 30 offset below
  movimento(2, 7, "0.5", "2024-03-02");  // fully offset
  movimento(3, 7, "1", "2024-03-03");    // fully paid
  movimento(4, 8, "0.25", "2024-03-01");
  c.Execute(
      "update pt_bh_movimentacoes set qtdhoraspagas = 1, coeficiente = 1, coeficientesaida = 1 where id = 3;"
      "insert into pt_bh_compensacoes (idcompensando, idcompensado, qtdhoras) values (2, 1, 0.5)");
  struct Caso {
    TTipoSQLCompensacao tipo;
    const char* esperado;
  };
  for (const Caso& caso : {Caso{tscBanco, "1:-30|4:15"}, Caso{tscIndividual, "4:15"}}) {
    QString sql = GetSQLCompensacaoBH(caso.tipo);
    sql.replace(QStringLiteral("pIdPessoa"), QStringLiteral("8"))
        .replace(QStringLiteral("pIdBH"), QStringLiteral("1"));
    EXPECT_EQ(texto(QStringLiteral("select id || ':' || trim_scale(qtdhoras) from (") + sql +
                    QStringLiteral(") a")),
              caso.esperado);
  }
}

TEST_F(PacotePonto, APaymentMustFitWhatIsPayable) {
  c.Execute(
      "insert into pt_bh_movimentacoes (id, idpessoa, idbancohoras, qtdhoras, qtdhorasreais, qtdhorassaida, "
      "coeficiente, coeficientesaida) values (101, 7, 1, 10, 10, 10, 1, 1), (102, 7, 1, 10, 10, 10, 1, 1)");
  c.Execute("select pck_kelpo_ponto.pagarmovimentacaobh(101, 5, '2024-02-01', 10.004)");
  c.Execute("select pck_kelpo_ponto.pagarmovimentacaobh(102, 5, '2024-02-01', 10.01)");
  EXPECT_EQ(
      texto("select id || ':' || coalesce(qtdhoraspagas::text, '-') from pt_bh_movimentacoes order by id"),
      "101:10.0040|102:-");
  // A second payment of a paid movement splits it.
  c.Execute("update pt_bh_movimentacoes set qtdhoraspagas = 4, qtdhorassaida = 10 where id = 102");
  c.Execute("select pck_kelpo_ponto.pagarmovimentacaobh(102, 6, '2024-03-01', 3)");
  EXPECT_EQ(texto("select trim_scale(qtdhoras) || '/' || trim_scale(qtdhorassaida) || '/' || "
                  "coalesce(id_registroorigem, 0) "
                  "from pt_bh_movimentacoes where id = 102 or id_registroorigem = 102 order by "
                  "id_registroorigem nulls first"),
            "7/7/0|3/3/102");
}

TEST_F(PacotePonto, TwoPunchesInOneMinuteLeaveOneRow) {
  c.Execute(
      "insert into pessoas (id, codigo, nome, pis, tipopessoa) values (7, '000007', 'Ana', '12345678901', "
      "'F')");
  c.BeginTrans();  // one minute for both
  EXPECT_NE(texto("select pck_kelpo_ponto.registrarbatimento(7)"), "<null>");
  EXPECT_NE(texto("select pck_kelpo_ponto.registrarbatimento(7)"), "<null>");
  EXPECT_EQ(
      texto("select count(*), max(numcracha), max(origem), max(to_char(horabatimento, 'YYYY-MM-DD')) from "
            "pt_batimentos"),
      "1,12345678901,W,1899-12-30");
  c.RollbackTrans();
}

TEST_F(PacotePonto, JustificationsAnswerWithoutSpoilingTheCallersTransaction) {
  EXPECT_EQ(texto("select pck_kelpo_ponto.lancarjustificativa(99, 1, 1, '01:00', null, 'x', null)"), "0");
  c.Execute("insert into pt_espelhoponto (id, idpessoa, dataponto) values (5, 7, '2024-03-04')");
  c.Execute(
      "insert into pt_grupos_batimentos_pessoas (idpessoa, idgrupobatimento, datainicio) values (7, 3, "
      "'2024-01-01')");
  c.Execute(
      "insert into pt_periodos (id, idgrupobatimento, datainicio, datafim) values (11, 3, '2024-03-01', "
      "'2024-03-31')");
  c.Execute("insert into pt_periodos_pessoas (idpessoa, idperiodo) values (7, 11)");
  c.BeginTrans();
  EXPECT_EQ(texto("select pck_kelpo_ponto.lancarjustificativa(5, 1, 1, '01:30', null, 'ok', null)"), "1");
  EXPECT_EQ(
      texto("select to_char(qtdhorasabonofalta, 'HH24:MI') || '/' || observacao from pt_justificativas"),
      "01:30/ok");
  EXPECT_EQ(texto("select processadocritica from pt_periodos_pessoas"), "1");
  // A failing write answers -1 and the caller's transaction goes on.
  EXPECT_EQ(
      texto("select pck_kelpo_ponto.lancarjustificativa(5, 1, 1, '01:30', null, repeat('x', 5000), null)"),
      "-1");
  EXPECT_EQ(texto("select count(*) from pt_justificativas"), "1");
  c.CommitTrans();
  EXPECT_EQ(texto("select pck_kelpo_ponto.removerjustificativa(5, (select max(id) from pt_justificativas))"),
            "1");
}

}  // namespace
}  // namespace kelpo::core
