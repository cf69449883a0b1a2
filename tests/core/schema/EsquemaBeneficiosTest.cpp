// The benefit tables as the program's first start creates them: their
// figures, the columns the module adds elsewhere, and the rules of orders,
// bands and grants to dependants.
#include "EsquemaModuloTeste.h"
#include "fixtures/QStringPrinter.h"

namespace kelpo::core {
namespace {

class EsquemaBeneficios : public test::EsquemaModuloTeste {
 protected:
  void SetUp() override { iniciar(); }
};

TEST_F(EsquemaBeneficios, TheModulesTablesAndWhatItAddsElsewhereAreCreated) {
  const QStringList tabelas = tabelasDoModulo(QStringLiteral("BEN"));
  ASSERT_EQ(tabelas.size(), 44);
  const Figuras banco = noBanco(tabelas);
  EXPECT_EQ(banco.tabelas, 44);
  EXPECT_EQ(banco.colunas, 586);
  EXPECT_EQ(banco.fks, noDicionario(tabelas).fks);
  for (const char* t : {"ben_calculado", "ben_calculado_rateio"})
    EXPECT_EQ(texto(QStringLiteral("select count(*) from pg_constraint where contype = 'p' and conrelid = "
                                   "'%1'::regclass")
                        .arg(QLatin1String(t))),
              "0")
        << t;
  EXPECT_EQ(texto("select string_agg(column_name || '=' || coalesce(column_default, ''), ',' order by "
                  "column_name) from information_schema.columns where table_schema = current_schema() and "
                  "table_name = 'fp_grupos_pagamento' and column_name like 'desc%porpedido'"),
            "descvrporpedido='0'::bpchar,descvtporpedido='0'::bpchar");
  EXPECT_EQ(texto("select confrelid::regclass::text from pg_constraint where contype = 'f' and conrelid = "
                  "'cargos'::regclass and conkey = array[(select attnum from pg_attribute where attrelid = "
                  "'cargos'::regclass and attname = 'codpacotebeneficio')]"),
            "ben_pacotes");
  // The monthly entries are declared before the orders; their key to them
  // comes last.
  const TTabela* mensal = dicionarioPublicado()->getTabela(QStringLiteral("ben_movimentacao_mensal"));
  ASSERT_NE(mensal, nullptr);
  ASSERT_GE(mensal->getForeignKeys().size(), 5u);
  EXPECT_EQ(mensal->getForeignKeys().at(4).Referencia.Tabela->getNome(), "ben_pedidoscompra");
}

TEST_F(EsquemaBeneficios, OrdersBandsAndDependantGrantsKeepTheirRules) {
  soltar({"beneficios", "ben_pedidosCompra", "beneficios_faixas", "pessoas_dependentes",
          "dependentes_beneficios", "ben_reembolso_planosaude"});
  c().Execute("insert into beneficios (codigo) values ('B01'), ('B02'), ('B03')");
  // One order number per benefit.
  c().Execute("insert into ben_pedidoscompra (id, numeropedido, codbeneficio) values (1, '77', 'B01')");
  EXPECT_EQ(recusa("insert into ben_pedidoscompra (id, numeropedido, codbeneficio) values (2, '77', 'B01')"),
            "23505");
  EXPECT_EQ(recusa("insert into ben_pedidoscompra (id, numeropedido, codbeneficio) values (3, '77', 'B02')"),
            "");
  // A band with sub-bands stays.
  c().Execute("insert into beneficios_faixas (id, codbeneficio) values (1, 'B01')");
  c().Execute("insert into beneficios_faixas (id, codbeneficio, idfaixapai) values (2, 'B01', 1)");
  EXPECT_EQ(recusa("delete from beneficios_faixas where id = 1"), "23503");
  // A benefit's grants to dependants go with it, and with the dependant.
  c().Execute("insert into pessoas_dependentes (id) values (1), (2)");
  c().Execute(
      "insert into dependentes_beneficios (id, codbeneficio, iddependente) values (1, 'B03', 1), "
      "(2, 'B01', 2)");
  ASSERT_EQ(recusa("delete from beneficios where codigo = 'B03'"), "");
  ASSERT_EQ(recusa("delete from pessoas_dependentes where id = 2"), "");
  EXPECT_EQ(texto("select count(*) from dependentes_beneficios"), "0");
  // A holder's reimbursement (no dependant) is typed once per benefit and
  // year, whatever its month.
  c().Execute("insert into ben_reembolso_planosaude (id, codbeneficio, ano, mes) values (1, 'B01', 2024, 1)");
  EXPECT_EQ(
      recusa("insert into ben_reembolso_planosaude (id, codbeneficio, ano, mes) values (2, 'B01', 2024, 2)"),
      "23505");
  EXPECT_EQ(
      recusa("insert into ben_reembolso_planosaude (id, codbeneficio, ano, mes) values (3, 'B01', 2025, 1)"),
      "");
}

}  // namespace
}  // namespace kelpo::core
