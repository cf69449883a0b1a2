// The formula cache: one interpreter per code for the cache's life, chosen
// by the stored return type and purpose.
#include "fixtures/PessoasFolhaTeste.h"
#include "fixtures/QStringPrinter.h"
#include "formula/language/AnalysisError.h"
#include "formula/language/FolhaEvaluate.h"
#include "formula/language/FolhaIntegracaoEvaluate.h"
#include "formula/language/FormulaLista.h"
#include "formula/language/PontoEvaluate.h"

#include <gtest/gtest.h>

namespace kelpo::formula {
namespace {

class FormulaLista : public ::testing::Test {
 protected:
  void SetUp() override {
    banco.c().Execute(QStringLiteral(R"(
insert into formulas (codigo, nome, tipoRetorno, formula, finalidade) values
  ('0001', 'seis', 'V', 'resultado := 2 * 3', 'UG'),
  ('0002', 'data', 'D', 'resultado := 5', 'UG'),
  ('0003', 'evento', 'V', 'resultado := calcularevento("0150", 1)', 'CF'),
  ('0004', 'errada', 'B', 'resultado := (', 'UG'),
  ('0005', 'escala', 'T', 'resultado := codescala', 'PT'),
  ('0006', 'integracao', 'V', 'resultado := valorinformado', 'IN'))"));
  }
  kelpo::test::PessoasFolhaTeste banco;
};

TEST_F(FormulaLista, ParsesEachCodeOnceAndKeepsWhatItFoundForItsWholeLife) {
  TFormulaLista lista(classeFormula<TGeralEvaluate>(), QString(), {"V", "B", "T", "D"});
  TEvaluate* seis = lista.getFormula(QStringLiteral("0001"));
  ASSERT_NE(seis, nullptr);
  EXPECT_EQ(lista.getFormula(QStringLiteral("0001")), seis);
  static_cast<TGeralEvaluate*>(seis)->setCompetencia(1, 2024);
  EXPECT_EQ(seis->evaluate().toString(), "6");

  // Missing and invalid formulas stay absent even once they are mended.
  EXPECT_EQ(lista.getFormula(QStringLiteral("9999")), nullptr);
  EXPECT_EQ(lista.getFormula(QStringLiteral("0004")), nullptr);
  banco.c().Execute(
      QStringLiteral("update formulas set formula = 'resultado := verdadeiro' where codigo = '0004';"
                     "insert into formulas (codigo, tipoRetorno, formula, finalidade) values ('9999', 'V', "
                     "'resultado := 1', 'UG')"));
  EXPECT_EQ(lista.getFormula(QStringLiteral("9999")), nullptr);
  EXPECT_EQ(lista.getFormula(QStringLiteral("0004")), nullptr);
  // Edits of the stored text after the first read do not reach the cache.
  banco.c().Execute(QStringLiteral("update formulas set formula = 'resultado := 7' where codigo = '0001'"));
  EXPECT_EQ(lista.getFormula(QStringLiteral("0001"))->evaluate().toString(), "6");
}

TEST_F(FormulaLista, ReturnTypeFixesWhatTheResultTakes) {
  TFormulaLista lista(classeFormula<TGeralEvaluate>(), QStringLiteral("UG"), {"D"});
  auto* data = static_cast<TGeralEvaluate*>(lista.getFormula(QStringLiteral("0002")));
  ASSERT_NE(data, nullptr);
  data->setCompetencia(1, 2024);
  EXPECT_THROW(data->evaluate(), ESemanticError);                // a number into a date result
  EXPECT_EQ(lista.getFormula(QStringLiteral("0001")), nullptr);  // "V" not asked for
}

TEST_F(FormulaLista, PurposeSelectsTheFormulasAndTheirContexts) {
  TFormulaLista folha(classeFormula<TFolhaEvaluate>(), QStringLiteral("CF"), {"V"});
  EXPECT_EQ(folha.getFormula(QStringLiteral("0001")), nullptr);
  EXPECT_NE(dynamic_cast<TFolhaEvaluate*>(folha.getFormula(QStringLiteral("0003"))), nullptr);
  TFormulaLista injetada(classeFormula<TGeralEvaluate>(), QStringLiteral("UG' or finalidade = 'CF"), {"V"});
  EXPECT_EQ(injetada.getFormula(QStringLiteral("0003")), nullptr);
  EXPECT_EQ(injetada.getFormula(QStringLiteral("0001")), nullptr);

  struct Caso {
    const char* codigo;
    bool ponto, folha, integracao;
  };
  const Caso casos[] = {{"0005", true, false, false},
                        {"0003", false, true, false},
                        {"0006", false, false, true},
                        {"0001", false, false, false}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.codigo);
    TFormulaLista porCodigo{QString::fromLatin1(caso.codigo)};
    TEvaluate* f = porCodigo.getFormula(QString::fromLatin1(caso.codigo));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(dynamic_cast<TPontoEvaluate*>(f) != nullptr, caso.ponto);
    EXPECT_EQ(dynamic_cast<TFolhaEvaluate*>(f) != nullptr, caso.folha);
    EXPECT_EQ(dynamic_cast<TFolhaIntegracaoEvaluate*>(f) != nullptr, caso.integracao);
  }
  TFormulaLista aspas{QStringLiteral("0001' or '1' = '1")};
  EXPECT_EQ(aspas.getFormula(QStringLiteral("0001")), nullptr);
}

}  // namespace
}  // namespace kelpo::formula
