// The union register as the program's first start creates it: its defaults,
// the month it cannot go without, its decimals and its notice formula.
#include "fixtures/PrimeiroInicioTeste.h"
#include "fixtures/QStringPrinter.h"
#include "platform/db/DatabaseError.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

class TabelaSindicatos : public test::PrimeiroInicioTeste {
 protected:
  void SetUp() override {
    iniciar();
    if (HasFatalFailure()) return;
    c().Execute("alter table formulas disable trigger user");
    c().Execute(
        "insert into formulas (codigo, nome, idusuariocadastro, datacadastro, tiporetorno, formula) "
        "values ('AV01', 'Aviso', 1, current_date, 'N', '1')");
    c().Execute("alter table sindicatos disable trigger user");
  }
};

TEST_F(TabelaSindicatos, AUnionGivenNoMinimumGetsItsDefaultsAndKeepsItsDecimals) {
  ASSERT_EQ(
      recusa("insert into sindicatos (id, numinscricao, nome, mesreajuste, adicionalferias, pisosalarial, "
             "codformulaavisoprevio) values (1, '12345678000195', 'Sind', 5, 1.12345678, 1518.456, 'AV01')"),
      "");
  EXPECT_EQ(texto("select aplicarvalorliquidominimo, valorliquidominimo::text, adicionalferias::text, "
                  "pisosalarial::text "
                  "from sindicatos"),
            "0,0.00,1.12345678,1518.46");
}

TEST_F(TabelaSindicatos, TheMonthIsRequiredAndTheNoticeFormulaCannotBeDeleted) {
  EXPECT_EQ(recusa("insert into sindicatos (id, numinscricao, nome) values (1, '1', 'Sem mes')"), "23502");
  EXPECT_EQ(recusa("insert into sindicatos (id, numinscricao, nome, mesreajuste, codformulaavisoprevio) "
                   "values (1, '1', 'Sind', 1, 'XX99')"),
            "23503");
  ASSERT_EQ(recusa("insert into sindicatos (id, numinscricao, nome, mesreajuste, codformulaavisoprevio) "
                   "values (1, '1', 'Sind', 1, 'AV01')"),
            "");
  EXPECT_EQ(recusa("delete from formulas where codigo = 'AV01'"), "23503");
}

}  // namespace
}  // namespace kelpo::core
