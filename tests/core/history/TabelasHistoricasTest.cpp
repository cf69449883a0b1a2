#include "core/history/uTabelasHistoricas.h"
#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace kelpo::core;

TEST(TabelasHistoricas, CatalogueAndLookup) {
  const auto& nomes = TABELAS_HISTORICAS();
  ASSERT_EQ(dbHistorico().tabelas.size(), size_t(QTD_TABELAS_HISTORICAS));
  EXPECT_EQ(primeiraTabelaHistorica(), "hist_cargos");
  EXPECT_EQ(nomes[39].tabelaHistorica, "hist_lotacoes_tributarias");
  EXPECT_EQ(nomes[36].modulo, "FP");

  struct Case {
    const char* tabela;
    const char* historica;
  };
  constexpr Case kCases[] = {
      {"funcionarios", "hist_funcionarios"},
      {"Cargos", "hist_cargos"},
      // two entries name the same register; the first wins
      {"fp_pessoas_composicaoSalario", "hist_fp_pessoas_compsalario"},
      {"cargos_composicaosalario", "hist_cargos_compSal"},
      {"folha_sem_copia", ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.tabela);
    EXPECT_EQ(getTabelaHistorica(QString::fromLatin1(c.tabela)), c.historica);
  }

  const TTabelaHistorica& vtItens = dbHistorico().tabelas[22];
  EXPECT_EQ(vtItens.tabelaOriginal, "func_vt_itens");
  ASSERT_EQ(vtItens.joins.size(), 2u);
  EXPECT_EQ(vtItens.joins[0].condicao, "pvti.func_vt=pvt.id");
  EXPECT_EQ(vtItens.whereDelete, "p.idGrupoPagamento = :p0 and pvti.idPessoa=p.id");
  EXPECT_EQ(dbHistorico().tabelas[18].whereDelete,
            "pp.idGrupoPagamento = :p0 and hist_func_pensionistas.idPessoa=pp.id");
  EXPECT_EQ(dbHistorico().tabelas[36].fields, "id");
  EXPECT_TRUE(dbHistorico().tabelas[0].where.isEmpty());
}
