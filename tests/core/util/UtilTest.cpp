#include "core/util/Util.h"

#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace kelpo::core;
using kelpo::rtl::Currency;

TEST(Identifiers, CpfAndCnpjCheckDigits) {
  struct Case {
    QString text;
    bool cpf, cnpj;
  };
  const Case cases[] = {
      {u"52998224725"_qs, true, false},
      {u"  52998224725 "_qs, true, false},   // blanks around are trimmed
      {u"529.982.247-25"_qs, false, false},  // formatted: wrong length
      {u"52998224724"_qs, false, false},     // last check digit changed
      {u"11111111111"_qs, true, false},      // equal digits pass when they fit
      {u"00000000000"_qs, false, false},
      {u"5299822472X"_qs, false, false},  // a non-digit answers false
      {u"11222333000181"_qs, false, true},
      {u"11222333000182"_qs, false, false},
      {u"00000000000000"_qs, false, false},
      {u"1122233300018a"_qs, false, false},
      {u""_qs, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    EXPECT_EQ(validarCPF(c.text), c.cpf);
    EXPECT_EQ(validarCNPJ(c.text), c.cnpj);
  }
  EXPECT_TRUE(validarCAEPF(u"qualquer coisa"));
}

TEST(TextHelpers, AccentsSymbolsAndStatutoryText) {
  EXPECT_EQ(UpperCaseAcentos(u"ação é ñ"), u"AÇÃO É Ñ");
  EXPECT_EQ(RetiraAcentos(u"São Paulo ÇÃÕ nº ª"), u"Sao Paulo CAO no a");
  EXPECT_EQ(RetiraSimbolos(u"a.b/c(d)-e@f'g\u00A6h\u00B4i"), u"abcdefghi");
  EXPECT_EQ(RetiraSimbolos(u"12.345-6", u" "), u"12 345 6");
  EXPECT_EQ(RetornaNumeros(u"529.982.247-25"), u"52998224725");
  EXPECT_EQ(strPadraoSefip(u"Embu - (Guaçu)  São"), u"Embu Guacu Sao");
  EXPECT_EQ(PrimeiraLetraMaiscula(u"  JOSÉ DA CONCEIÇÃO "), u"José Da Conceição");
  // a word that starts with an accented capital keeps it
  EXPECT_EQ(PrimeiraLetraMaiscula(u"MARIA ÁVILA"), u"Maria Ávila");
  // characters outside Windows-1252 pass through untouched
  EXPECT_EQ(RetiraAcentos(u"ő€😀"), u"ő€😀");
  EXPECT_EQ(UpperCaseAcentos(u"ő😀a"), u"ő😀A");
  EXPECT_EQ(strPadraoSefip(u"Łódź 😀"), u"Łodź 😀");
}

TEST(TextHelpers, FillingAndReplacing) {
  EXPECT_EQ(StrZero(42, 5), u"00042");
  EXPECT_EQ(StrZero(123456, 3), u"123456");
  EXPECT_EQ(StrZero(-5, 4), u"00-5");
  EXPECT_EQ(PadL(u"abcde", 3, u" "), u"abc");
  EXPECT_EQ(PadR(u"abcde", 3, u" "), u"abc");
  EXPECT_EQ(PadL(u" 7 ", 3, u"0"), u"007");
  EXPECT_EQ(PadR(u"7", 3, u"*"), u"7**");
  EXPECT_EQ(Replicate(u"ab", 3), u"ababab");
  EXPECT_EQ(Replicate(u"ab", -1), u"");
  EXPECT_EQ(StringInsert(u"abcd", u"XY", 2), u"abXYcd");
  EXPECT_EQ(StrTran(u"a-b-c", u"-", u"+"), u"a+b+c");
  EXPECT_EQ(StrTran(u"a--b", u"--", u""), u"a  b");
  EXPECT_EQ(se(true, 1, 2), 1);
  EXPECT_EQ(se(false, Currency(1), Currency(2)), Currency(2));
  EXPECT_EQ(se(false, u"a"_qs, u"b"_qs), u"b");
  EXPECT_FALSE(Contido(u"", u"abc"));
  EXPECT_TRUE(Contido(u"valor", u"valorBruto"));
  EXPECT_TRUE(Contido(u"b", QStringList{u"a"_qs, u"b"_qs}));
  EXPECT_FALSE(Contido(u"B", QStringList{u"a"_qs, u"b"_qs}));
  EXPECT_EQ(CharCount(u"a;b;c", u';'), 2);
}

TEST(TextHelpers, ListsAndTexts) {
  kelpo::rtl::TStringList list;
  EXPECT_TRUE(stringToList(u"a,,b,", list, u','));
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list[1], u"");
  EXPECT_EQ(listToString(list, u';', false), u"a;;b");
  list.Add(u"d'x"_qs);
  EXPECT_EQ(listToString(list, u',', true), u"'a','','b','d''x'");
  EXPECT_FALSE(stringToList(u"", list, u','));
  EXPECT_EQ(listToString(list, u',', true), u"");
}

TEST(NumberHelpers, PercentageSizesAndFpas) {
  EXPECT_EQ(porcentagem(Currency(10), *Currency::fromString(u"123,456")), *Currency::fromString(u"12,345"));
  EXPECT_EQ(porcentagem(*Currency::fromString(u"7,5"), *Currency::fromString(u"0,99")),
            *Currency::fromString(u"0,0742"));  // 0.07425 to even
  EXPECT_EQ(porcentagem(Currency(-10), Currency(5)), *Currency::fromString(u"-0,5"));
  EXPECT_EQ(formatoComTamanhoArquivo(1023), u"1023 Bytes");
  EXPECT_EQ(formatoComTamanhoArquivo(1536), u"1,50 KB");
  EXPECT_EQ(formatoComTamanhoArquivo(3 * 1048576 / 2), u"1,50 MB");
  EXPECT_EQ(getCodigosAtividadeRural(true), u"'604','744'");
  EXPECT_TRUE(isFPASAtividadeRural(u"744"));
  EXPECT_FALSE(isFPASAtividadeRural(u"507"));
}

TEST(NumberHelpers, ValueAsTextByColumnType) {
  using kelpo::rtl::Variant;
  EXPECT_EQ(ofString(Variant(42.0), tcInt), u"42");
  EXPECT_EQ(ofString(Variant(1.5), tcDecimal), u"1,5");
  EXPECT_EQ(ofString(Variant::fromDateTime(kelpo::rtl::EncodeDate(2024, 3, 5)), tcDate), u"05/03/2024");
  EXPECT_EQ(ofString(Variant::fromDateTime(kelpo::rtl::EncodeDate(2024, 3, 5) + 0.5), tcTimeStamp),
            u"05/03/2024 12:00:00");
  EXPECT_EQ(ofString(Variant(u"x"_qs), tcVarchar), u"x");
  EXPECT_EQ(ofString(Variant(), tcInt), u"");
}
