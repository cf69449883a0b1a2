#include "core/util/ValorExtenso.h"

#include "core/base/uExceptions.h"
#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace kelpo::core;
using kelpo::rtl::Currency;

TEST(ValorExtenso, MoneyAndPlainTexts) {
  struct Case {
    const char16_t* valor;
    bool money;
    const char16_t* text;
  };
  const Case cases[] = {
      {u"1", true, u"Um Real"},
      {u"2", true, u"Dois Reais"},
      {u"1,50", true, u"Um Real e cinquenta centavos"},
      {u"0,01", true, u"um centavo"},
      {u"0,75", true, u"setenta e cinco centavos"},
      {u"100", true, u"Cem Reais"},
      {u"101", true, u"Cento e um Reais"},
      {u"115", true, u"Cento e quinze Reais"},
      {u"1000", true, u"Um mil Reais"},
      {u"1500", true, u"Um mil e quinhentos Reais"},
      {u"1500,25", true, u"Um mil, quinhentos Reais e vinte e cinco centavos"},
      {u"1000000", true, u"Um milhão de Reais"},
      {u"2000000,10", true, u"Dois milhões de Reais e dez centavos"},
      {u"3001000", true, u"Três milhões, um mil Reais"},
      {u"1000000000", true, u"Um bilhão de Reais"},
      {u"999999999999,99", true,
       u"Novecentos e noventa e nove bilhões, novecentos e noventa e nove milhões, novecentos e noventa e "
       u"nove "
       u"mil, novecentos e noventa e nove Reais e noventa e nove centavos"},
      {u"0", true, u"Zero"},
      {u"0", false, u"Zero"},
      {u"-1", true, u"Um Reais"},
      {u"21", false, u"vinte e um"},
      {u"1500,25", false, u"um mil, quinhentos"},
      {u"0,005", true, u"um centavo"},  // half a cent rounds up
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.valor).toStdString());
    EXPECT_EQ(ValorExtenso(*Currency::fromString(QString::fromUtf16(c.valor)), c.money),
              QString::fromUtf16(c.text));
  }
  EXPECT_EQ(ValorExtenso(1500.25, true), u"Um mil, quinhentos Reais e vinte e cinco centavos");
  EXPECT_EQ(ValorExtenso(21.0, false), u"vinte e um");
}

TEST(ValorExtenso, TrillionsRaiseInsteadOfLosingDigits) {
  EXPECT_THROW(ValorExtenso(Currency::fromInt64(1'000'000'000'000LL), true), EArgumentoInvalido);
  EXPECT_THROW(ValorExtenso(-1e12, true), EArgumentoInvalido);
  EXPECT_THROW(ValorExtenso(1e300, false), EArgumentoInvalido);
}

TEST(ValorExtenso, ThreeDigitGroups) {
  EXPECT_EQ(Ext3(u"000"), u"");
  EXPECT_EQ(Ext3(u"100"), u"cem");
  EXPECT_EQ(Ext3(u"110"), u"cento e dez");
  EXPECT_EQ(Ext3(u"019"), u"dezenove");
  EXPECT_EQ(Ext3(u"340"), u"trezentos e quarenta");
  EXPECT_EQ(Ext3(u"905"), u"novecentos e cinco");
}
