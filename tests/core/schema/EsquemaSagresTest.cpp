// The audit-court staging tables as the program's first start creates
// them: filed under the training group, without audit trail, with their
// defaults and the rules of correction remittances.
#include "EsquemaModuloTeste.h"
#include "fixtures/QStringPrinter.h"

namespace kelpo::core {
namespace {

class EsquemaSagres : public test::EsquemaModuloTeste {
 protected:
  void SetUp() override { iniciar(); }
};

TEST_F(EsquemaSagres, TheStagingTablesFollowTheTrainingTablesWithoutAuditTrail) {
  const QStringList tabelas = tabelasDoModulo(QStringLiteral("TRE")).mid(29, 16);
  ASSERT_EQ(tabelas.size(), 16);
  EXPECT_EQ(tabelas.first(), "fp_sagres_servidor");
  EXPECT_EQ(tabelas.last(), "fp_sagres_pe_corr_hist");
  EXPECT_EQ(noBanco(tabelas), (Figuras{.tabelas = 16, .colunas = 223, .fks = 6}));
  const QString lista = QStringLiteral("'%1'").arg(tabelas.join(QStringLiteral("','")));
  EXPECT_EQ(
      texto(QStringLiteral("select count(*) from pg_trigger where not tgisinternal and tgname like '%briud' "
                           "and tgrelid::regclass::text in (%1)")
                .arg(lista)),
      "0");
}

TEST_F(EsquemaSagres, CorrectionRemittancesKeepTheirItemsAndDefaults) {
  soltar({"fp_sagres_pe_corr", "fp_sagres_pe_corr_item", "fp_sagres_pe_corr_campo", "fp_sagres_folha"});
  c().Execute("insert into fp_sagres_pe_corr (id) values (1)");
  EXPECT_EQ(texto("select status || ':' || (datacadastro > localtimestamp - interval '1 hour') from "
                  "fp_sagres_pe_corr"),
            "D:true");
  c().Execute("insert into fp_sagres_pe_corr_item (id, idcorrecao) values (1, 1)");
  EXPECT_EQ(texto("select status from fp_sagres_pe_corr_item"), "D");
  EXPECT_EQ(recusa("delete from fp_sagres_pe_corr where id = 1"), "23503");
  c().Execute("insert into fp_sagres_pe_corr_campo (id, iditem) values (1, 1)");
  EXPECT_EQ(recusa("delete from fp_sagres_pe_corr_item where id = 1"), "23503");
  c().Execute("insert into fp_sagres_folha (id) values (1)");
  EXPECT_EQ(
      texto("select bcirrf || '/' || alidescprevservidor || '/' || alidescprevpatronal from fp_sagres_folha"),
      "0.00/0.00/0.00");
}

}  // namespace
}  // namespace kelpo::core
