#include "platform/rtl/DateFormat.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/StrConvert.h"

#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace kelpo::rtl;

namespace {

Currency money(const char* text) {
  return Currency::fromString(QString::fromUtf8(text)).value();
}

}  // namespace

TEST(FormatFloat, Patterns) {
  struct Case {
    const char* format;
    double value;
    const char* expected;
  };
  const Case cases[] = {
      {"#,##0.00", 1234.5, "1.234,50"},
      {"#,##0.00", -1234567.891, "-1.234.567,89"},
      {"###,###,##0.00", 0, "0,00"},
      {"0.00;-0.00; ", 0, " "},
      {"0.00;(0.00)", -5, "(5,00)"},
      {"0.00;;zero", -5, "-5,00"},
      {"0.00;;zero", 0, "zero"},
      {"0.00;-0.00;zero", 0.001, "zero"},  // rounds to zero
      {"0.00", -0.001, "0,00"},            // no "-0,00"
      {"0.##", 1, "1"},
      {"0.##", 1.5, "1,5"},
      {"0.0#", 1.456, "1,46"},
      {"#", 0, ""},
      {"#.##", 0.5, ",5"},
      {"000", 7, "007"},
      {"00-000", 1234, "01-234"},
      {"0", 2.5, "3"},  // half away from zero
      {"0", -2.5, "-3"},
      {"0.00", 0.125, "0,13"},
      {"0.00", 2.675, "2,67"},  // the double lies below 2.675
      {"#,##0", 999999.5, "1.000.000"},
      {"'R$ '#,##0.00", 1234.5, "R$ 1.234,50"},
      {"\"Total: \"0", 3, "Total: 3"},
      {"0.00%", 12.5, "12,50%"},
      {"0.00E+00", 1234.5, "1,23E+03"},
      {"0.0E-0", 0.00012, "1,2E-4"},
      {"0.0E-0", 12, "1,2E1"},
      {"", 1.5, "1,5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    EXPECT_EQ(FormatFloat(QString::fromUtf8(c.format), c.value), QString::fromUtf8(c.expected));
  }
}

TEST(FormatFloat, CurrencyUsesItsExactDigits) {
  EXPECT_EQ(FormatCurr(u"#,##0.00", money("1234,5")), "1.234,50");
  EXPECT_EQ(FormatCurr(u"0.00", money("0,005")), "0,01");
  EXPECT_EQ(FormatCurr(u"0.00", money("-0,005")), "-0,01");
  EXPECT_EQ(FormatCurr(u"###,###,##0.00", money("922337203685477,5807")), "922.337.203.685.477,58");
}

TEST(FloatToStr, ShortestFormWithDecimalComma) {
  struct Case {
    double value;
    const char* expected;
  };
  const Case cases[] = {
      {0, "0"},           {4.99, "4,99"},    {1.5, "1,5"},         {-1.5, "-1,5"},
      {0.1 + 0.2, "0,3"}, {1e20, "1E20"},    {1.5e-10, "1,5E-10"}, {123456789012345, "123456789012345"},
      {0.0001, "0,0001"}, {0.00001, "1E-5"}, {100, "100"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(FloatToStr(c.value), QString::fromUtf8(c.expected));
  }
  EXPECT_EQ(CurrToStr(money("4,9900")), "4,99");
}

TEST(FloatToStr, FixedNumberAndCurrencyFormats) {
  EXPECT_EQ(CurrToStrF(money("1234,5"), TFloatFormat::ffCurrency, 2), "R$1.234,50");
  EXPECT_EQ(CurrToStrF(money("-1234,5"), TFloatFormat::ffCurrency, 2), "-R$1.234,50");
  EXPECT_EQ(CurrToStrF(Currency(), TFloatFormat::ffCurrency, 2), "R$0,00");
  EXPECT_EQ(FloatToStrF(1234.5, TFloatFormat::ffNumber, 15, 2), "1.234,50");
  EXPECT_EQ(FloatToStrF(-1234.5, TFloatFormat::ffFixed, 15, 1), "-1234,5");
}

TEST(FormatDateTime, Patterns) {
  const TDateTime monday = EncodeDate(2024, 1, 1);
  const TDateTime afternoon = EncodeDate(2024, 3, 5) + EncodeTime(13, 5, 9, 7).dayNumber();
  struct Case {
    const char* format;
    TDateTime value;
    const char* expected;
  };
  const Case cases[] = {
      {"dd/mm/yyyy", TDateTime(45292), "01/01/2024"},
      {"mmmm", monday, "janeiro"},
      {"mmmm", afternoon, "março"},
      {"mmm", afternoon, "mar"},
      {"dddd", monday, "segunda-feira"},
      {"ddd", EncodeDate(2024, 1, 6), "sáb"},
      {"d/m/yy", afternoon, "5/3/24"},
      {"hh:mm", afternoon, "13:05"},  // m after h is minutes
      {"hh:nn:ss.zzz", afternoon, "13:05:09.007"},
      {"h:nn am/pm", afternoon, "1:05 pm"},
      {"hh AMPM", afternoon, "01 PM"},
      {"c", afternoon, "05/03/2024 13:05:09"},
      {"c", monday, "01/01/2024"},
      {"ddddd", monday, "01/01/2024"},
      {"dddddd", monday, "segunda-feira, 1 de janeiro de 2024"},
      {"'dia' dd \"de\" mmmm", monday, "dia 01 de janeiro"},
      {"yyyy-mm-dd", EncodeDate(1850, 7, 4), "1850-07-04"},
      {"dd/mm/yyyy hh:nn", TDateTime(-1.25), "29/12/1899 06:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    EXPECT_EQ(FormatDateTime(QString::fromUtf8(c.format), c.value), QString::fromUtf8(c.expected));
  }
  EXPECT_EQ(DateToStr(afternoon), "05/03/2024");
  EXPECT_EQ(TimeToStr(afternoon), "13:05:09");
  EXPECT_EQ(DateTimeToStr(afternoon), "05/03/2024 13:05:09");
}

TEST(StrConvert, Numbers) {
  EXPECT_EQ(StrToInt(u" 42"), 42);
  EXPECT_EQ(StrToInt(u"-7"), -7);
  EXPECT_EQ(StrToInt(u"$FF"), 255);
  EXPECT_EQ(StrToIntDef(u"x", 7), 7);
  EXPECT_EQ(StrToIntDef(u"", 7), 7);
  EXPECT_EQ(StrToInt64(u"9223372036854775807"), INT64_MAX);
  EXPECT_THROW(StrToInt(u"3000000000"), EConvertError);
  EXPECT_THROW(StrToInt(u"1,5"), EConvertError);
  EXPECT_EQ(StrToFloat(u"1,5"), 1.5);
  EXPECT_EQ(StrToFloat(u"-2E3"), -2000);
  EXPECT_THROW(StrToFloat(u"1.5"), EConvertError);
  EXPECT_THROW(StrToFloat(u"1.234,5"), EConvertError);
  EXPECT_EQ(StrToCurr(u"1.234,56").raw(), 12345600);
  EXPECT_THROW(StrToCurr(u"x"), EConvertError);
}

TEST(StrConvert, Dates) {
  SetClock([] { return QDateTime(QDate(2024, 6, 1), QTime(10, 0)); });
  EXPECT_EQ(StrToDate(u"01/02/2024"), EncodeDate(2024, 2, 1));
  EXPECT_EQ(StrToDate(u"1/2/24"), EncodeDate(2024, 2, 1));
  EXPECT_EQ(StrToDate(u"1/2/75"), EncodeDate(1975, 2, 1));  // century window of 50 years
  EXPECT_EQ(StrToDate(u"1/2/73"), EncodeDate(2073, 2, 1));
  EXPECT_EQ(StrToDate(u"15/08"), EncodeDate(2024, 8, 15));
  EXPECT_EQ(StrToDate(u"01/01/1850"), EncodeDate(1850, 1, 1));
  EXPECT_EQ(StrToDateTime(u"01/02/2024 13:45:10"),
            EncodeDate(2024, 2, 1) + EncodeTime(13, 45, 10, 0).dayNumber());
  EXPECT_EQ(StrToDateTime(u"29/12/1899 06:00"), TDateTime(-1.25));
  EXPECT_EQ(StrToDateTime(u"08:30"), EncodeTime(8, 30, 0, 0));
  EXPECT_EQ(StrToTime(u"08:30:15.5"), EncodeTime(8, 30, 15, 500));
  for (const char* bad : {"31/02/2024", "abc", "", "1/2/3/4", "  /  /    ", "25:00"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(StrToDateTime(QString::fromUtf8(bad)), EConvertError);
  }
  SetClock({});
}
