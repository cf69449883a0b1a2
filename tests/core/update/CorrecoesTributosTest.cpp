// Payroll tax corrections written into stored payroll results.
#include "FixtureCorrecoes.h"
#include "core/update/EventosSistema.h"
#include "core/update/TCorrecoesTributos.h"
#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

using F = TCorrecoesTributos;

class CorrecoesTributos : public test::CorrecoesTeste {
 protected:
  void SetUp() override {
    CorrecoesTeste::SetUp();
    ASSERT_FALSE(HasFatalFailure());
    for (const char* t : {"fp_eventos", "fp_processos", "competencias", "fp_calculado"}) soChaves(t);
    c().Execute("insert into competencias (id, ano, mes) values (10, 2024, 3), (11, 2023, 12)");
  }
  QString valores(const QString& eventos) {
    return texto(
        "select string_agg(idProcesso || '/' || idPessoa || ':' || evento || '=' || valor, ',' order by "
        "idProcesso, idPessoa, evento) from fp_calculado where evento in (" +
        eventos + ")");
  }
};

TEST(EventosSistema, NaturesComeFromTheTableAndUnknownCodesGetNone) {
  EXPECT_EQ(naturezaRubricaSistema("DSNO"), "9989");
  EXPECT_EQ(naturezaRubricaSistema("CPIS"), "1016");
  EXPECT_EQ(naturezaRubricaSistema("D653"), "9938");
  EXPECT_EQ(naturezaRubricaSistema("XXXX"), "0000");
  EXPECT_EQ(eventoSistema("XXXX"), nullptr);
}

TEST_F(CorrecoesTributos, LegalDeductionsOrTheSimplifiedOneByPaymentMonthOnce) {
  pessoas("1, 2");
  c().Execute(
      "insert into fp_eventos (codigo, tipo, codeSocialIRRF) values ('E001', 'D', '41'), ('E002', 'P', "
      "'41')");
  c().Execute(
      "insert into fp_processos (id, idCompetencia, processo, dataPagamento) values (1, 10, 'fol', "
      "'2024-03-05'), "
      "(2, 11, 'fol', '2023-12-05')");
  c().Execute(R"(
insert into fp_calculado (idProcesso, idPessoa, evento, valor, tpProcOrigem, idProcOrigem) values
  (1, 1, 'E001', 650, 'fol', 1), (1, 1, 'E002', 50, 'fol', 1), (1, 2, 'E001', 500, 'fol', 1),
  (2, 1, 'E001', 600, 'fol', 2), (2, 2, 'E001', 500, 'fol', 2))");
  for (int vez = 0; vez < 2; ++vez) {
    F::inserirDeducaoSimplificada(c(), nullptr);
    EXPECT_EQ(valores("'DLNO', 'DSNO'"), "1/1:DLNO=600.00,1/2:DSNO=564.80,2/1:DLNO=600.00,2/2:DSNO=528.00");
  }
  EXPECT_EQ(texto("select concat_ws('|', tipo, codeSocial, trim(identTabRubrica), codeSocialIRRF) from "
                  "fp_eventos where "
                  "codigo = 'DSNO'"),
            "B|9989|Kelpo|09");
}

TEST_F(CorrecoesTributos, TheVacationIncomeTaxEventTakesTheFirstFreeCodeFrom2000AndFillsTheGroupsKeys) {
  soChaves("fp_grupos_pagamento");
  soChavesNumeradas("fp_grupos_pagamento_eventos");
  c().Execute(
      "insert into fp_eventos (codigo) values ('2000'), ('2001'), ('2002'), ('2003'), ('2004'), ('2006')");
  c().Execute("insert into fp_grupos_pagamento (id, nome) values (1, 'Mensal'), (2, 'Semanal')");
  c().Execute(
      "insert into fp_grupos_pagamento_eventos (idGrupoPagamento, chave, evento) values (1, "
      "'irrf_Ferias_Folha', "
      "null)");
  for (int vez = 0; vez < 2; ++vez) {
    F::inserirEventoIRRFEmFolha(c(), nullptr);
    EXPECT_EQ(
        texto("select string_agg(idGrupoPagamento || '=' || evento, ',' order by idGrupoPagamento) from "
              "fp_grupos_pagamento_eventos where chave = 'irrf_Ferias_Folha'"),
        "1=2005,2=2005");
    EXPECT_EQ(
        texto("select count(*) || '/' || min(nome) || '/' || min(codeSocial) from fp_eventos where codigo >= "
              "'2005' and nome is not null"),
        "1/IRRF sobre férias/9203");
  }
}

TEST_F(CorrecoesTributos, TheOver65BalanceOfACPFGoesToItsOtherContractInAnotherProcessOnly) {
  pessoas("1, 2, 3, 4");
  c().Execute("update pessoas set cpf = case when id < 3 then '11111111111' else '22222222222' end");
  c().Execute("insert into fp_eventos (codigo, tipo) values ('IRLN', 'B'), ('D65N', 'B')");
  c().Execute(
      "insert into fp_processos (id, idCompetencia, processo, dataPagamento) values (1, 10, 'fol', "
      "'2024-03-05'), "
      "(2, 10, 'fol', '2024-03-06'), (3, 10, 'fol', '2024-03-05')");
  c().Execute(R"(
insert into fp_calculado (idProcesso, idPessoa, evento, valor, tpProcOrigem, idProcOrigem) values
  (1, 1, 'IRLN', 3000, 'fol', 1), (1, 1, 'D65N', 1500, 'fol', 1), (2, 2, 'IRLN', 1000, 'fol', 2),
  (3, 3, 'IRLN', 3000, 'fol', 3), (3, 3, 'D65N', 1500, 'fol', 3), (3, 4, 'IRLN', 1000, 'fol', 3))");
  for (int vez = 0; vez < 2; ++vez) {
    F::inserirSaldo65anosEliminado(c(), nullptr);
    EXPECT_EQ(valores("'D65N', 'R65N'"),
              "1/1:D65N=1500.00,1/1:R65N=1500.00,2/2:D65N=403.98,2/2:R65N=403.98,3/3:D65N=1500.00,3/"
              "3:R65N=1500.00");
  }
}

}  // namespace
}  // namespace kelpo::core
