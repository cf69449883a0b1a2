// Hour texts and conversions between the three forms of a time amount.
#include "platform/rtl/Exception.h"
#include "ui/ponto/uFuncoesPonto.h"

#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::ui::ponto;
using rtl::Currency;
using rtl::EncodeTime;
using rtl::TDateTime;

namespace {

int64_t ms(TDateTime t) {
  return rtl::ToMilliseconds(t);
}

}  // namespace

TEST(FuncoesPontoTempo, HourTextsFromDecimalHours) {
  struct Caso {
    double valor;
    const char* esperado;
  };
  const Caso casos[] = {
      {1.9999, "02:00"}, {-0.5, "-00:30"}, {8.5, "08:30"}, {123.0 + 5.0 / 60, "123:05"}, {0, "00:00"},
  };
  for (const Caso& c : casos) EXPECT_EQ(floatToTimeString(c.valor), c.esperado) << c.valor;

  const struct {
    Currency valor;
    const char* esperado;
  } moedas[] = {
      {Currency::fromDouble(-0.001), "00:00"},
      {Currency::fromDouble(2.999), "03:00"},
      {Currency::fromDouble(-1.5), "-01:30"},
      {Currency::fromDouble(8.33), "08:20"},
  };
  for (const auto& c : moedas)
    EXPECT_EQ(CurrToStrTime(c.valor), c.esperado) << c.valor.toString().toStdString();
}

TEST(FuncoesPontoTempo, HourTextsBackToDecimalHours) {
  const struct {
    const char* texto;
    double esperado;
  } casos[] = {
      {"8", -1}, {" -02:45 ", -2.75}, {"08:30", 8.5}, {"08:20", 8.33}, {"08:10", 8.17}, {"-01:30", -1.5},
  };
  for (const auto& c : casos)
    EXPECT_EQ(StrTimeToCurr(QString::fromLatin1(c.texto)), Currency::fromDouble(c.esperado)) << c.texto;
  EXPECT_THROW(StrTimeToCurr(QStringLiteral("ab:10")), rtl::EConvertError);
}

TEST(FuncoesPontoTempo, MinutesAndTheirTexts) {
  const struct {
    double minutos;
    bool branco;
    const char* esperado;
  } casos[] = {
      {0, true, ""},          {0, false, "00:00"},     {-0.4, false, "00:00"},  {6000, false, "100:00"},
      {-90, false, "-01:30"}, {125.7, false, "02:05"}, {59.99, false, "00:59"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(minutesToStrTime(Currency::fromDouble(c.minutos), c.branco), c.esperado) << c.minutos;

  EXPECT_EQ(minutesFromStrTime(QStringLiteral(" 02:05 ")), 125);
  EXPECT_EQ(minutesFromStrTime(QStringLiteral("100:00")), 6000);
  // The sign of the text counts for the minutes too, also without hours.
  EXPECT_EQ(minutesFromStrTime(QStringLiteral("-01:30")), -90);
  EXPECT_EQ(minutesFromStrTime(QStringLiteral("-00:30")), -30);
  EXPECT_THROW(minutesFromStrTime(QStringLiteral("0830")), rtl::EConvertError);
  EXPECT_THROW(minutesFromStrTime(QStringLiteral("08:x0")), rtl::EConvertError);

  EXPECT_EQ(centesimalToMinute(Currency()), 0);
  EXPECT_EQ(centesimalToMinute(Currency::fromDouble(1.25)), 75);
  EXPECT_EQ(centesimalToMinute(Currency::fromDouble(-0.5)), -30);
  EXPECT_EQ(centesimalToMinute(Currency::fromDouble(8.9999)), 540);  // the minute 60 carried
}

TEST(FuncoesPontoTempo, TimeValues) {
  EXPECT_EQ(getTextMais24Horas(TDateTime(2.75)), "66:00");
  EXPECT_EQ(getTextMais24Horas(TDateTime(0.25)), "06:00");
  EXPECT_EQ(getTextMais24Horas(TDateTime(2.9999999999)), "72:00");
  EXPECT_EQ(getTextMais24Horas(TDateTime(-1.5 / 24)), "-01:30");

  EXPECT_EQ(ms(centesimalToTime(8.33)), ms(EncodeTime(8, 20, 0, 0)));
  EXPECT_EQ(ms(centesimalToTime(8.31)), ms(EncodeTime(8, 19, 0, 0)));
  EXPECT_EQ(centesimalToTime(0), TDateTime(0));
  EXPECT_DOUBLE_EQ(centesimalToTime(-1.5).dayNumber(), -1.5 / 24);
  EXPECT_DOUBLE_EQ(timeToCentesimal(TDateTime(1.5)), 36.0);

  EXPECT_EQ(ms(HHMM(TDateTime(1.26), true)), ms(TDateTime(1) + EncodeTime(6, 14, 0, 0).dayNumber()));
  EXPECT_EQ(ms(HHMM(TDateTime(1.26), false)), ms(EncodeTime(6, 14, 0, 0)));
  EXPECT_DOUBLE_EQ(HHMM(TDateTime(-0.25), true).dayNumber(), -0.25);
  EXPECT_EQ(HHMM(TDateTime(20.0 / 86400), true), TDateTime(0));  // below a whole minute

  EXPECT_NEAR(ajustarMinutosToFloat(8.33), 8 + 20.0 / 60, 1e-9);
  EXPECT_NEAR(ajustarMinutosToFloat(-1.5), -1.5, 1e-9);
}

TEST(FuncoesPontoTempo, IrregularityBits) {
  const QStringList so16{QStringLiteral("16")};
  const QStringList com8{QStringLiteral("8"), QStringLiteral("16")};
  EXPECT_TRUE(irregular(3, 8));
  EXPECT_TRUE(irregular(3, 8 | 2));
  EXPECT_FALSE(irregular(3, 8, &so16));
  EXPECT_TRUE(irregular(3, 8, &com8));
  EXPECT_FALSE(irregular(4, 8, &com8));
  EXPECT_TRUE(irregular(0, 1));
  EXPECT_TRUE(irregular(30, 1 << 30));
}
