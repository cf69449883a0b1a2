#include "core/base/Contexto.h"
#include "core/util/FeriadosPeriodo.h"
#include "core/util/UtilDatas.h"

#include "fixtures/QStringPrinter.h"
#include "fixtures/ScratchSchemaTest.h"

#include <gtest/gtest.h>

using namespace kelpo::core;
using kelpo::rtl::EncodeDate;
using kelpo::rtl::TDateTime;

TEST(Datas, MonthBounds) {
  EXPECT_EQ(PrimeiroDiaDoMes(EncodeDate(2024, 2, 15) + 0.25), EncodeDate(2024, 2, 1) + 0.25);
  EXPECT_EQ(UltimoDiaDoMes(EncodeDate(2024, 2, 15) + 0.25), EncodeDate(2024, 2, 29));
  EXPECT_EQ(UltimoDiaDoMes(EncodeDate(2023, 12, 1)), EncodeDate(2023, 12, 31));
  EXPECT_EQ(NumeroDiasDoMes(2, 2023), 28);
  EXPECT_EQ(NumeroDiasDoMes(2, 2000), 29);
  EXPECT_EQ(NumeroDiasDoMes(13, 2024), 0);
  EXPECT_EQ(NumeroDiasDoMes(0, 2024), 0);
  EXPECT_EQ(addMes(EncodeDate(2024, 1, 31) + 0.5, 1), EncodeDate(2024, 2, 29));
  EXPECT_EQ(addMes(EncodeDate(2023, 1, 31), 13), EncodeDate(2024, 2, 29));
}

TEST(Datas, WeekendShift) {
  const TDateTime sabado = EncodeDate(2024, 3, 2), domingo = EncodeDate(2024, 3, 3);
  const TDateTime sexta = EncodeDate(2024, 3, 1), segunda = EncodeDate(2024, 3, 4);
  EXPECT_EQ(ProximoDiaUtil(sabado), segunda);
  EXPECT_EQ(ProximoDiaUtil(domingo), segunda);
  EXPECT_EQ(ProximoDiaUtil(sexta), sexta);
  EXPECT_EQ(PrevioDiaUtil(domingo), sexta);
  EXPECT_EQ(PrevioDiaUtil(sabado), sexta);
}

TEST(Datas, Ages) {
  const TDateTime nasc = EncodeDate(2000, 2, 29);
  EXPECT_EQ(Idade(EncodeDate(2001, 2, 28), nasc), 0);
  EXPECT_EQ(Idade(EncodeDate(2001, 3, 1), nasc), 1);
  EXPECT_EQ(Idade(EncodeDate(2004, 2, 29), nasc), 4);
  EXPECT_EQ(Idade(nasc, EncodeDate(2004, 2, 29)), 4);  // order does not matter
  EXPECT_EQ(Idade(EncodeDate(2010, 5, 10), EncodeDate(2000, 5, 10)), 10);
  EXPECT_NEAR(IdadeFracionada(EncodeDate(2001, 1, 1), EncodeDate(2000, 1, 1)), 366 / 365.25, 1e-12);
  kelpo::rtl::SetClock([] { return QDateTime(QDate(2024, 3, 1), QTime(10, 0)); });
  EXPECT_EQ(Idade(nasc), 24);
  kelpo::rtl::SetClock({});
}

class WorkingDays : public kelpo::test::ScratchSchemaTest {
 protected:
  void SetUp() override {
    c.Execute(QStringLiteral(R"(
      create table tabela_feriados (id int, nome varchar(50), dia int, mes int, ano int, codMunicipio varchar(7),
        uf char(2), idSindicato int);
      insert into tabela_feriados values
        (1, 'Sexta-feira santa', 29, 3, 2024, null, null, null),
        (2, 'Todo ano', 1, 4, null, null, null, null),
        (3, 'Estadual', 2, 4, 2024, null, 'SP', null),
        (4, 'Municipal', 3, 4, 2024, '3550308', 'SP', null),
        (5, 'Sindical', 4, 4, 2024, null, null, 7))"));
  }
  static TDateTime proximo(TDateTime d, const QString& uf, const QString& mun, int sind) {
    return ProximoDiaUtilNaoFeriado(d, EncodeDate(2024, 3, 1), uf, mun, sind);
  }
  TContexto ctx{.conexao = &c};
  TContextoScope escopo{ctx};
};

TEST_F(WorkingDays, SkipsWeekendsAndMatchingHolidays) {
  // Friday 29/03 is a holiday, Monday 01/04 too: Tuesday
  EXPECT_EQ(proximo(EncodeDate(2024, 3, 29), u"RJ"_qs, u"3304557"_qs, 1), EncodeDate(2024, 4, 2));
  // in SP Tuesday is a state holiday; another municipality's holiday does not stop the search
  EXPECT_EQ(proximo(EncodeDate(2024, 3, 29), u"SP"_qs, u"3509502"_qs, 1), EncodeDate(2024, 4, 3));
  EXPECT_EQ(proximo(EncodeDate(2024, 3, 29), u"SP"_qs, u"3550308"_qs, 1), EncodeDate(2024, 4, 4));
  // the union holiday applies only to that union
  EXPECT_EQ(proximo(EncodeDate(2024, 3, 29), u"SP"_qs, u"3550308"_qs, 7), EncodeDate(2024, 4, 5));
  EXPECT_EQ(PrevioDiaUtilNaoFeriado(EncodeDate(2024, 4, 1), EncodeDate(2024, 3, 1), u"RJ"_qs, {}, 1),
            EncodeDate(2024, 3, 28));
  // the recurring holiday counts in another year, but only inside the loaded period
  EXPECT_EQ(ProximoDiaUtilNaoFeriado(EncodeDate(2025, 4, 1), EncodeDate(2025, 1, 1), {}, {}, 1),
            EncodeDate(2025, 4, 2));
  EXPECT_EQ(ProximoDiaUtilNaoFeriado(EncodeDate(2025, 4, 1), EncodeDate(2023, 1, 1), {}, {}, 1),
            EncodeDate(2025, 4, 1));
}

TEST_F(WorkingDays, NthWorkingDay) {
  // the fifth working day of April 2024 in RJ: 2, 3, 4, 5, 8
  EXPECT_EQ(ProximoNDiaUtilNaoFeriado(5, EncodeDate(2024, 4, 1), EncodeDate(2024, 3, 1), u"RJ"_qs, {}, 1),
            EncodeDate(2024, 4, 8));
  EXPECT_EQ(ProximoNDiaUtilNaoFeriado(1, EncodeDate(2024, 3, 30), EncodeDate(2024, 3, 1), u"RJ"_qs, {}, 1),
            EncodeDate(2024, 4, 2));
}
