// The events' eSocial codes: natures by the built-in table and by the role an
// event plays in the payment groups, incidence codes from the older flags.
#include "core/update/TDadosPadraoFolha.h"
#include "fixtures/PrimeiroInicioTeste.h"
#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

class IncidenciasEventos : public test::PrimeiroInicioTeste {
 protected:
  void SetUp() override {
    iniciar();
    ASSERT_FALSE(HasFatalFailure());
    soChaves("fp_eventos");
    soChaves("fp_grupos_pagamento");
    soChaves("fp_grupos_pagamento_eventos");
  }
  // Each binding in a group of its own: a group binds a key once.
  void chave(const char* chave, const char* evento) {
    ++chaves_;
    c().Execute(QStringLiteral("insert into fp_grupos_pagamento (id) values (%1)").arg(chaves_));
    c().Execute(
        QStringLiteral("insert into fp_grupos_pagamento_eventos (id, idGrupoPagamento, chave, evento) "
                       "values (%1, %1, '%2', '%3')")
            .arg(chaves_)
            .arg(QLatin1String(chave), QLatin1String(evento)));
  }
  QString eventos(const char* colunas) {
    return texto(
        QStringLiteral("select string_agg(codigo || '=' || concat_ws('/', %1), ',' order by codigo) from "
                       "fp_eventos")
            .arg(QLatin1String(colunas)));
  }
  int chaves_ = 0;
};

TEST_F(IncidenciasEventos, NaturesComeFromTheBuiltInTableThenFromTheFirstMatchingKey) {
  c().Execute(
      "insert into fp_eventos (codigo, tipo, codeSocial) values ('PSNO', 'B', '1000'), ('B001', 'B', null), "
      "('E001', 'V', null), ('E002', 'V', '1234'), ('E003', 'V', null), ('E004', 'V', null), ('E005', 'D', "
      "null)");
  chave("evento_pis", "E001");
  chave("evento_ferias", "E001");  // comes first in the order
  chave("evento_pis", "E002");
  chave("EVENTO_PIS", "E003");  // keys compare as written
  chave("irrf_evento", "E005");
  soChaves("fp_evento_dsr");
  c().Execute("insert into fp_evento_dsr (id, evento) values (1, 'E004')");
  TDadosPadraoFolha::UpdateNaturezaRubricas(c(), nullptr);
  TDadosPadraoFolha::UpdateNaturezaRubricas(c(), nullptr);
  EXPECT_EQ(eventos("coalesce(codeSocial, '-')"),
            "B001=0000,E001=1020,E002=1234,E003=-,E004=1002,E005=9203,PSNO=9901");
}

TEST_F(IncidenciasEventos, IncidenceCodesFollowTheOldFlagsAndTheKeys) {
  c().Execute(
      "insert into fp_eventos (codigo, tipo, basePrevSocial, baseIRRF, codeSocialPrevidencia, codeSocial) "
      "values "
      "('P001', 'V', 'S', 'N', null, '1000'), ('P002', 'V', 'S', 'P', null, '1000'), "
      "('P003', 'V', 'S', '3', '91', '1000'), ('A001', 'V', 'N', 'N', null, '1000'), "
      "('B001', 'B', 'N', 'N', null, '0000'), ('B002', 'B', 'N', 'N', null, '9901'), "
      "('M001', 'V', 'F', 'R', null, '1000')");
  chave("prevSocial_evento", "P001");
  chave("prevSocial_evento", "P002");
  chave("prevSocial_evento", "P003");
  chave("ferias_abonoPecuniario", "A001");
  chave("evento_salarioMaternidade", "M001");
  TDadosPadraoFolha::AtualizarRubricaseSocial(c(), nullptr);
  TDadosPadraoFolha::AtualizarRubricaseSocial(c(), nullptr);
  EXPECT_EQ(eventos("coalesce(codeSocialPrevidencia, '-'), coalesce(codeSocialIRRF, '-'), "
                    "coalesce(trim(identTabRubrica), '-')"),
            "A001=00/75/-,B001=00/00/-,B002=00/00/Kelpo,M001=21/15/-,P001=31/41/-,P002=31/14/-,P003=91/41/-");

  TDadosPadraoFolha::corrigirIncIRRF(c(), nullptr);
  c().Execute(
      "insert into fp_eventos (codigo, tipo, codeSocialIRRF) values ('IRNO', 'B', '11'), ('X001', 'V', "
      "'11')");
  TDadosPadraoFolha::corrigirIncIRRF(c(), nullptr);
  EXPECT_EQ(
      texto("select string_agg(codigo || '=' || codeSocialIRRF, ',' order by codigo) from fp_eventos where "
            "codigo in ('IRNO', 'X001')"),
      "IRNO=00,X001=11");
}

TEST_F(IncidenciasEventos, SnapshotsTakeMissingCodesFromTheEventAndIncomeTaxKeysAlways) {
  soChaves("hist_fp_eventos");
  c().Execute(
      "insert into fp_eventos (codigo, codeSocial, codeSocialIRRF, codeSocialPrevidencia, inativo) values "
      "('E001', '1000', '11', '11', null), ('E002', '1000', '11', '11', '1')");
  c().Execute(
      "insert into hist_fp_eventos (hist_ano, hist_mes, hist_processo, codigo, codeSocial, codeSocialIRRF, "
      "codeSocialPrevidencia, inativo) values (2024, 1, 1, 'E001', null, '00', null, null), "
      "(2024, 1, 1, 'E002', '2000', '12', '12', null)");
  chave("irrf_Ferias", "E002");
  TDadosPadraoFolha::definirIncidenciaEventosHistoricos(c(), nullptr);
  TDadosPadraoFolha::definirPadraoEventosInativos(c(), nullptr);
  EXPECT_EQ(texto("select string_agg(codigo || '=' || concat_ws('/', codeSocial, codeSocialIRRF, "
                  "codeSocialPrevidencia, inativo), ',' order by codigo) from hist_fp_eventos"),
            "E001=1000/00/11/0,E002=2000/33/12/0");
  EXPECT_EQ(eventos("inativo"), "E001=0,E002=1");
}

}  // namespace
}  // namespace kelpo::core
