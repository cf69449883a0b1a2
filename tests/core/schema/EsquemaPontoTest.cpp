// The time-and-attendance tables as the program's first start creates them:
// their figures, the keys the module adds to other modules' tables, and the
// rules on punches and hour-bank compensations.
#include "core/schema/modules/DeclaracaoModulos.h"
#include "fixtures/PrimeiroInicioTeste.h"
#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

class EsquemaPonto : public test::PrimeiroInicioTeste {
 protected:
  void SetUp() override { iniciar(); }

  // The tables a foreign key of `tabela` over `coluna` points to.
  QString alvo(const QString& tabela, const QString& coluna) {
    return texto(QStringLiteral("select string_agg(k.confrelid::regclass::text, ',') from pg_constraint k "
                                "join pg_attribute a on a.attrelid = k.conrelid and a.attnum = k.conkey[1] "
                                "where k.contype = 'f' and k.conrelid = '%1'::regclass and a.attname = '%2'")
                     .arg(tabela, coluna));
  }
};

TEST_F(EsquemaPonto, TheModulesTablesAndTheKeysItAddsElsewhereAreCreated) {
  QStringList tabelas;
  for (auto lista :
       {schema::kTabelasPontoRelogios, schema::kTabelasPontoBatimentos, schema::kTabelasPontoBancoHoras})
    for (const schema::TabelaDecl& d : lista) tabelas << QString::fromUtf8(d.nome);
  EXPECT_EQ(figurasTabelas(tabelas), "34/378/83");

  EXPECT_EQ(alvo("pessoas", "ponto_nivelacesso"), "pt_tabela_niveisacesso");
  EXPECT_EQ(alvo("pessoas", "idgrupobatimento"), "pt_grupos_batimentos");
  EXPECT_EQ(alvo("fp_eventos_extras_ponto", "idperiodo"), "pt_periodos");
  EXPECT_EQ(texto("select count(*) from pg_constraint where contype = 'p' and conrelid = "
                  "'pt_bh_compensacoes'::regclass"),
            "0");
}

TEST_F(EsquemaPonto, ABadgeHoldsOnePunchAtATimeAndAnEntryTakesItsCompensations) {
  ASSERT_FALSE(HasFatalFailure());
  for (const char* t : {"pt_batimentos", "pt_bh_movimentacoes", "pt_bh_compensacoes"}) soChaves(t);
  const QString batida = QStringLiteral(
      "insert into pt_batimentos (id, numcracha, databatimento, horabatimento) values (%1, '0042', "
      "'2024-03-01', '2024-03-01 %2')");
  ASSERT_EQ(recusa(batida.arg(1).arg("08:00")), "");
  EXPECT_EQ(recusa(batida.arg(2).arg("08:00")), "23505");
  EXPECT_EQ(recusa(batida.arg(3).arg("12:00")), "");

  c().Execute("insert into pt_bh_movimentacoes (id) values (1), (2), (3)");
  c().Execute("insert into pt_bh_compensacoes (idcompensado, idcompensando) values (1, 2), (3, 1), (2, 3)");
  ASSERT_EQ(recusa("delete from pt_bh_movimentacoes where id = 1"), "");
  EXPECT_EQ(texto("select string_agg(idcompensado || '>' || idcompensando, ',') from pt_bh_compensacoes"),
            "2>3");
}

}  // namespace
}  // namespace kelpo::core
