// The layout context: the row of the record's table, the line written so
// far, contexts shared per formula text and table, and the people objects
// that a layout never binds.
#include "ContextoTeste.h"
#include "fixtures/PessoasFolhaTeste.h"
#include "fixtures/QStringPrinter.h"
#include "formula/language/AnalysisError.h"
#include "formula/language/LayoutEvaluate.h"

#include <gtest/gtest.h>

namespace kelpo::formula {
namespace {

using test::Contexto;

class LayoutEvaluate : public ::testing::Test {
 protected:
  kelpo::test::PessoasFolhaTeste banco;
};

TEST_F(LayoutEvaluate, FieldFormulasReadTheRowAndTheLineSoFar) {
  TContextosLayout contextos;
  TLayoutEvaluate& campo = contextos.obter(QStringLiteral("resultado := registroAtual + \"|\" + dados.nome"),
                                           QStringLiteral("pessoas"));
  auto pessoas = banco.pessoas();
  campo.setDataset(pessoas.get());
  campo.setCompetencia(3, 2024);
  EXPECT_EQ(campo.evaluate().toString(), "|Ana");  // the line's first field
  campo.setRegistroAtual(QStringLiteral("0001"));
  pessoas->Next();
  EXPECT_EQ(campo.evaluate().toString(), "0001|Bruno");

  EXPECT_EQ(&contextos.obter(QStringLiteral("resultado := registroAtual + \"|\" + dados.nome"),
                             QStringLiteral("pessoas")),
            &campo);
  contextos.obter(QStringLiteral("resultado := registroAtual + \"|\" + dados.nome"),
                  QStringLiteral("cargos"));
  EXPECT_EQ(contextos.quantidade(), 2);
}

TEST_F(LayoutEvaluate, PeopleObjectsGiveDefaultsAndUnknownTablesFailValidation) {
  Contexto<TLayoutEvaluate> colaborador("resultado := colaborador.nome + valorAtual");
  colaborador->setValorAtual(QStringLiteral("x"));
  EXPECT_EQ(colaborador.run().toString(), "x");

  Contexto<TLayoutEvaluate> dados("resultado := dados.x", ftString);
  dados->setTable(QStringLiteral("tabela_que_nao_existe"));
  try {
    dados.validar();
    FAIL();
  } catch (const ESemanticError& e) {
    EXPECT_EQ(e.getMessage(), "Propriedade inválida para o objeto \"dados.x\"");
  }
  Contexto<TLayoutEvaluate> declarada("resultado := dados.nome", ftString);
  declarada->setTable(QStringLiteral("cargos"));
  EXPECT_EQ(declarada.validar().toString(), "");
}

}  // namespace
}  // namespace kelpo::formula
