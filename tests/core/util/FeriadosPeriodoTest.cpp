// Holidays of a period, read from the holiday register.
#include "core/base/Contexto.h"
#include "core/util/FeriadosPeriodo.h"

#include "fixtures/QStringPrinter.h"
#include "fixtures/ScratchSchemaTest.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::core;
using rtl::EncodeDate;

namespace {

class FeriadosPeriodo : public test::ScratchSchemaTest {
 protected:
  void SetUp() override {
    c.Execute(QStringLiteral(R"(
      create table tabela_feriados (id int, nome varchar(50), dia int, mes int, ano int, codMunicipio varchar(7),
        uf char(2), idSindicato int);
      insert into tabela_feriados values
        (1, 'Confraternização', 1, 1, null, null, null, null),
        (2, 'Bissexto', 29, 2, null, null, null, null),
        (3, 'Municipal de outro', 20, 1, null, '3304557', 'RJ', null),
        (4, 'Estadual', 20, 1, null, null, 'SP', null),
        (5, 'Sindical', 10, 1, null, null, null, 7),
        (6, 'Primeiro do dia', 5, 1, null, null, 'SP', null),
        (7, 'Segundo do dia', 5, 1, null, null, null, null),
        (8, 'Ponte de 2025', 1, 12, 2025, null, null, null))"));
  }
  TContexto ctx{.conexao = &c};
  TContextoScope escopo{ctx};
};

}  // namespace

TEST_F(FeriadosPeriodo, YearlyHolidaysInsideThePeriodOnly) {
  const TFeriadosPeriodo f(EncodeDate(2024, 12, 15) + 0.5, EncodeDate(2025, 1, 15));
  EXPECT_EQ(f.DataInicio(), EncodeDate(2024, 12, 15));
  EXPECT_FALSE(f.isFeriado(EncodeDate(2024, 1, 1), {}, {}));
  EXPECT_TRUE(f.isFeriado(EncodeDate(2025, 1, 1) + 0.75, {}, {}));  // the time is ignored
  // A holiday of a given year counts on its date even outside the period.
  EXPECT_TRUE(f.isFeriado(EncodeDate(2025, 12, 1), {}, {}));
  EXPECT_FALSE(f.isFeriado(EncodeDate(2025, 1, 20), {}, {}));  // outside: not loaded
  EXPECT_EQ(f.Count(), 4);                                     // 01/01, 05/01, 10/01 and 01/12
}

TEST_F(FeriadosPeriodo, PlaceAndUnion) {
  const TFeriadosPeriodo f(EncodeDate(2024, 1, 1), EncodeDate(2024, 12, 31));
  const TFeriado* achado = nullptr;
  ASSERT_TRUE(f.isFeriado(EncodeDate(2024, 1, 20), u"SP"_qs, u"3550308"_qs, &achado));
  EXPECT_EQ(achado->nomeFeriado, "Estadual");
  EXPECT_FALSE(f.isFeriado(EncodeDate(2024, 1, 20), u"MG"_qs, u"3106200"_qs));

  EXPECT_FALSE(f.isFeriado(EncodeDate(2024, 1, 10), {}, {}));
  EXPECT_FALSE(f.isFeriado(EncodeDate(2024, 1, 10), {}, {}, 8));
  ASSERT_TRUE(f.isFeriado(EncodeDate(2024, 1, 10), {}, {}, 7, &achado));
  EXPECT_EQ(achado->idSindicato, 7);

  // Two holidays of one date: the first that matches, in the query's order.
  ASSERT_TRUE(f.isFeriado(EncodeDate(2024, 1, 5), u"SP"_qs, {}, &achado));
  EXPECT_EQ(achado->idFeriado, 6);
  ASSERT_TRUE(f.isFeriado(EncodeDate(2024, 1, 5), u"RJ"_qs, {}, &achado));
  EXPECT_EQ(achado->idFeriado, 7);
}

TEST_F(FeriadosPeriodo, LeapDayOnlyInLeapYears) {
  const TFeriadosPeriodo f(EncodeDate(2023, 1, 1), EncodeDate(2024, 12, 31));
  EXPECT_TRUE(f.isFeriado(EncodeDate(2024, 2, 29), {}, {}));
  EXPECT_FALSE(f.isFeriado(EncodeDate(2023, 3, 1), {}, {}));
  EXPECT_FALSE(f.isFeriado(EncodeDate(2023, 2, 28), {}, {}));
}
