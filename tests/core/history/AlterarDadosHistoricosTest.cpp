#include "core/history/AlterarDadosHistoricos.h"

#include "core/base/uExceptions.h"
#include "fixtures/DicionarioTeste.h"
#include "fixtures/QStringPrinter.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

#include "HistoricoTeste.h"

namespace kelpo::core {
namespace {

class AlterarHistorico : public test::HistoricoBanco {
 protected:
  // The snapshot row of lotação 1 in January's payroll, as a register screen shows it, being edited.
  std::unique_ptr<db::Query> snapshot() {
    auto q = std::make_unique<db::Query>(c);
    q->SetSQL(
        QStringLiteral("select * from hist_lotacoes_tributarias where id = 1 and hist_ano = 2024"
                       " and hist_mes = 1 and hist_processo = 'fol001'"));
    q->Open();
    q->Edit();
    return q;
  }
  QString intocadas() {
    return texto(QStringLiteral("select count(*) from hist_lotacoes_tributarias where nome like 'Lotação%'"));
  }
};

TEST(TabelaDoSql, TheTableAfterTheFirstFrom) {
  EXPECT_EQ(tabelaDoSql(QStringLiteral("select * FROM hist_cargos where x = 1")), "hist_cargos");
  EXPECT_EQ(tabelaDoSql(QStringLiteral("select a from hist_pessoas,hist_cargos")), "hist_pessoas");
  EXPECT_EQ(tabelaDoSql(QStringLiteral("select 1")), "");
}

TEST_F(AlterarHistorico, ExactlyTheChosenPeriodsChange) {
  auto q = snapshot();
  q->FieldByName(QStringLiteral("nome")).SetAsString(QStringLiteral("Nova"));
  q->FieldByName(QStringLiteral("obs")).SetAsString(QString());  // null to empty: unchanged
  const std::vector<TCampoAlterado> alterados = camposAlterados(*q);
  ASSERT_EQ(alterados.size(), 1u);
  EXPECT_EQ(alterados[0].nome, "nome");
  EXPECT_EQ(alterados[0].valorAntigo.toString(), "Lotação 1");

  TAlterarDadosHistoricos alteracao(q.get(), QString(), {QStringLiteral("1")}, QStringLiteral("FrmLotacao"));
  EXPECT_EQ(alteracao.tabelaHistorica(), "hist_lotacoes_tributarias");
  alteracao.addPeriodoHist(1, 2024, QStringLiteral("fol001"));
  alteracao.addPeriodoHist(1, 2024, QStringLiteral("adt001"));
  alteracao.addPeriodoHist(3, 2024, QStringLiteral("fol001"));
  alteracao.addPeriodoHist(12, 2024, QStringLiteral("fol001"));  // no snapshot: skipped
  test::InteracaoTeste interacao;
  ctx.interacao = &interacao;
  core::TContextoScope comInteracao(ctx);
  alteracao.salvarAlteracoes();

  EXPECT_EQ(texto(QStringLiteral("select id, hist_mes, hist_processo from hist_lotacoes_tributarias"
                                 " where nome = 'Nova' order by 1, 2, 3")),
            "1,1,adt001|1,1,fol001|1,3,fol001");
  EXPECT_EQ(intocadas(), "9");
  EXPECT_EQ(linha(1, 1, "fol001"), "Nova|<null>");
}

TEST_F(AlterarHistorico, AKeyOfAnotherSizeIsRefusedBeforeAnyChange) {
  auto q = snapshot();
  q->FieldByName(QStringLiteral("nome")).SetAsString(QStringLiteral("Nova"));
  TAlterarDadosHistoricos alteracao(q.get(), QStringLiteral(" hist_lotacoes_tributarias "),
                                    {QStringLiteral("1"), QStringLiteral("x")}, QStringLiteral("FrmLotacao"));
  alteracao.addPeriodoHist(1, 2024, QStringLiteral("fol001"));
  try {
    alteracao.salvarAlteracoes();
    ADD_FAILURE() << "no error";
  } catch (const EBaseException& e) {
    EXPECT_EQ(e.Message(),
              "A chave informada está diferente da chave primária da tabela: lotacoes_tributarias");
  }
  EXPECT_EQ(intocadas(), "12");
}

TEST_F(AlterarHistorico, OnlyCatalogueTablesAndBoundKeys) {
  auto q = snapshot();
  q->FieldByName(QStringLiteral("nome")).SetAsString(QStringLiteral("Nova"));
  for (const char* tabela : {"lotacoes_tributarias", "hist_x", "hist_lotacoes_tributarias; drop table x"}) {
    SCOPED_TRACE(tabela);
    TAlterarDadosHistoricos alteracao(q.get(), QString::fromLatin1(tabela), {QStringLiteral("1")}, QString());
    alteracao.addPeriodoHist(1, 2024, QStringLiteral("fol001"));
    try {
      alteracao.salvarAlteracoes();
      ADD_FAILURE() << "no error";
    } catch (const EBaseException& e) {
      EXPECT_TRUE(e.Message().contains(QStringLiteral("não é uma tabela histórica")))
          << e.Message().toStdString();
    }
  }
  // A key value is a value, never SQL.
  TAlterarDadosHistoricos injetada(q.get(), QString(), {QStringLiteral("1 or 1 = 1")}, QString());
  injetada.addPeriodoHist(1, 2024, QStringLiteral("fol001"));
  EXPECT_THROW(injetada.salvarAlteracoes(), EBaseException);
  EXPECT_EQ(intocadas(), "12");
}

TEST_F(AlterarHistorico, AFailureInTheMiddleLeavesEveryRowAndIsReported) {
  auto q = snapshot();
  q->FieldByName(QStringLiteral("nome")).SetAsString(QStringLiteral("Proibido"));  // refused in February
  TAlterarDadosHistoricos alteracao(q.get(), QString(), {QStringLiteral("1")}, QString());
  alteracao.addPeriodoHist(1, 2024, QStringLiteral("fol001"));
  alteracao.addPeriodoHist(2, 2024, QStringLiteral("fol001"));
  alteracao.addPeriodoHist(3, 2024, QStringLiteral("fol001"));
  EXPECT_THROW(alteracao.salvarAlteracoes(), db::EDatabaseError);
  EXPECT_EQ(intocadas(), "12");
  EXPECT_FALSE(c.InTransaction());
}

}  // namespace
}  // namespace kelpo::core
