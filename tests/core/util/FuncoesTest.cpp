#include "core/base/Constantes.h"
#include "core/util/funcoes.h"
#include "core/util/funcoesDatas.h"
#include "core/util/funcoesValidacao.h"
#include "platform/db/MemDataSet.h"
#include "platform/rtl/Exception.h"

#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QTemporaryDir>

using namespace kelpo::core;
using kelpo::rtl::Currency;
using kelpo::rtl::EncodeDate;
using kelpo::rtl::EncodeTime;

TEST(Registrations, CeiPisAndAgency) {
  struct Case {
    QString text;
    bool cei, pis;
  };
  const Case cases[] = {
      {u"112223334446"_qs, true, false},
      {u"11.222.33344/6-"_qs, false, false},  // one of each separator removed: still 13 characters
      {u"11.222333444/6"_qs, true, false},
      {u"112223334445"_qs, false, false},
      {u"000000000000"_qs, false, false},
      {u"11222333444"_qs, false, false},
      {u"11222333444X"_qs, false, false},  // non-digits answer false
      {u"12012345672"_qs, false, true},
      {u"12012345673"_qs, false, false},
      {u"1201234567"_qs, false, false},  // ten digits
      {u"120123456-2"_qs, false, false},
      {u""_qs, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    EXPECT_EQ(validarCEI(c.text), c.cei);
    EXPECT_EQ(validarPIS(c.text), c.pis);
  }
  EXPECT_EQ(RetornaDigitoAgencia(u"1234"), u"3");
  EXPECT_EQ(RetornaDigitoAgencia(u"0006"), u"0");  // remainder 10
  EXPECT_TRUE(SoNumeros(u""));
  EXPECT_FALSE(SoNumeros(u"12a"));
}

TEST(Registrations, EmailSyntax) {
  struct Case {
    QString text;
    bool valid;
  };
  const Case cases[] = {
      {u"joao.silva@empresa.com.br"_qs, true},
      {u"a+b@x-y.com"_qs, true},
      {u"\"joao silva\"@ab.cd"_qs, true},
      {u"\"a\\\"b\"@ab.cd"_qs, true},
      {u"joao@empresa"_qs, false},
      {u"joao@1empresa.com"_qs, false},
      {u"joao@empresa-.com"_qs, false},
      {u"joao@empresa.com."_qs, false},
      {u"joao..silva@empresa.com"_qs, false},
      {u"@empresa.com"_qs, false},
      {u"joão@empresa.com"_qs, true},  // codes 128-255 are atoms
      {u"jo😀@empresa.com"_qs, false},
      {u"\"a\rb\"@ab.cd"_qs, false},
      {u""_qs, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    EXPECT_EQ(validarEmail(c.text), c.valid);
  }
}

TEST(Masks, CodesThroughEditMasks) {
  EXPECT_EQ(RetornaHierarquiaFormatada(u"01002"), u"01.002");
  EXPECT_EQ(RetornaHierarquiaFormatada(u" 01002003 "), u"01.002.003");
  MASK_DEPARTAMENTO = u"999\\.999\\.999\\.9999;0; "_qs;
  EXPECT_EQ(RetornaDepartamentoFormatado(u"001002"), u"001.002");
  EXPECT_EQ(PreencherComZeros(u" 12", 5), u"000 12");
  EXPECT_EQ(PreencherComZeros(u"123456", 5), u"123456");
}

TEST(Masks, HistoricalDepartmentMask) {
  kelpo::test::ScratchSchema schema;
  auto& c = schema.connection();
  c.Execute(
      u"create table hist_configuracoes (ano integer, mes integer, mascaradepartamento varchar(30))"_qs);
  c.Execute(u"insert into hist_configuracoes values (2023, 12, '99.999')"_qs);
  MASK_DEPARTAMENTO = u"999\\.999\\.999\\.9999;0; "_qs;
  EXPECT_EQ(RetornaHistDepartamentoFormatado(c, u"12345", 12, 2023), u"12.345");
  EXPECT_EQ(RetornaHistDepartamentoFormatado(c, u"123456", 1, 2024), u"123.456");
}

TEST(Masks, CompletarComZerosOnlyWhileEditing) {
  kelpo::db::MemDataSet ds;
  ds.AddField(u"codigo"_qs, kelpo::rtl::Variant::Type::String, 5);
  ds.CreateDataSet();
  ds.Append();
  ds.FieldByName(u"codigo"_qs).SetAsString(u"42"_qs);
  CompletarComZeros(ds.FieldByName(u"codigo"_qs));
  EXPECT_EQ(ds.FieldByName(u"codigo"_qs).AsString(), u"00042");
  ds.FieldByName(u"codigo"_qs).SetAsString(u"ab"_qs);
  CompletarComZeros(ds.FieldByName(u"codigo"_qs));
  EXPECT_EQ(ds.FieldByName(u"codigo"_qs).AsString(), u"ab");
  ds.FieldByName(u"codigo"_qs).SetAsString(u"7"_qs);
  ds.Post();
  CompletarComZeros(ds.FieldByName(u"codigo"_qs));  // browsing: untouched
  EXPECT_EQ(ds.FieldByName(u"codigo"_qs).AsString(), u"7");
}

TEST(Numbers, RoundingAndMoney) {
  auto c = [](const char16_t* t) { return *Currency::fromString(QString::fromUtf16(t)); };
  EXPECT_EQ(RoundValue(c(u"2,345"), 2), c(u"2,35"));
  EXPECT_EQ(RoundValue(c(u"-2,345"), 2), c(u"-2,35"));
  EXPECT_EQ(RoundValue(c(u"2,344"), -2), c(u"2,34"));
  EXPECT_EQ(RoundValue(c(u"2,5"), 0), c(u"3"));
  EXPECT_THROW(RoundValue(c(u"1"), 5), kelpo::rtl::EMathError);
  EXPECT_EQ(RoundUp(2.1), 3);
  EXPECT_EQ(RoundUp(-2.1), -3);
  EXPECT_EQ(RoundUp(2.0), 2);
  EXPECT_EQ(Sgn(-0.5), -1);
  EXPECT_EQ(formatMoeda(c(u"1234,5")), u"R$ 1.234,50");
  EXPECT_EQ(formatMoeda(c(u"-0,5")), u"R$ -0,50");
}

TEST(Names, SplittingAndFileNames) {
  EXPECT_EQ(getNomesSeparados(u" Ana  Maria Souza "),
            (QStringList{u"Ana"_qs, u""_qs, u"Maria"_qs, u"Souza"_qs}));
  EXPECT_EQ(getPrimeiroNome(u"  Ana Maria"), u"Ana");
  EXPECT_EQ(getPrimeiroNome(u"   "), u"");
  EXPECT_EQ(editaNomeArquivo(u"a/b:c?\"d"), u"a b c  d");
  EXPECT_EQ(ListToQuotedList(u"a;b'c", u';'), u"'a','b''c'");
  EXPECT_EQ(ListToQuotedList(u"", u';'), u"''");
}

TEST(Names, JpegDetection) {
  QTemporaryDir dir;
  const QByteArray jfif("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01", 13);
  const QString jpg = dir.filePath(u"a.jpg"_qs), bmp = dir.filePath(u"a.bmp"_qs);
  QFile f(jpg);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(jfif);
  f.close();
  QFile g(bmp);
  ASSERT_TRUE(g.open(QIODevice::WriteOnly));
  g.write("BM\x36\x00\x00\x00\x00\x00\x00\x00\x36\x00", 12);
  g.close();
  EXPECT_TRUE(IsJpeg(jpg));
  EXPECT_FALSE(IsJpeg(bmp));
  EXPECT_FALSE(IsJpeg(dir.filePath(u"nada.jpg"_qs)));
  QByteArray bytes = jfif;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  buffer.read(5);  // read from the start whatever the position
  EXPECT_TRUE(IsJpeg(buffer));
}

TEST(Dates, ValidaDataOfTypedText) {
  struct Case {
    QString text;
    bool empty, valid;
  };
  const Case cases[] = {
      {u"  /  /    "_qs, true, true},   {u"  /  /    "_qs, false, false},
      {u"31/02/2024"_qs, false, false}, {u"01/01/1899"_qs, true, false},
      {u"02/01/1899"_qs, false, true},  {u"29/02/2024"_qs, false, true},
      {u"1/1/2024"_qs, false, false},   {u""_qs, true, true},
      {u"ab/cd/efgh"_qs, false, false}, {u"31/12/1898"_qs, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    EXPECT_EQ(ValidaData(c.text, c.empty), c.valid);
  }
  EXPECT_TRUE(ValidaData(EncodeDate(2024, 3, 5)));
  EXPECT_TRUE(DataIsEmpty(kelpo::rtl::TDateTime(0.75)));
  EXPECT_FALSE(DataIsEmpty(EncodeDate(2024, 3, 5)));
  EXPECT_TRUE(DataIsEmpty(u"  /  /    "));
  EXPECT_TRUE(DataIsEmpty(u" / / "));
  EXPECT_FALSE(DataIsEmpty(u"01/  /    "));
}

TEST(Dates, NamesAndTexts) {
  const auto terca = EncodeDate(2024, 3, 5);
  EXPECT_EQ(DiaDaSemana(terca), u"Terça-Feira");
  EXPECT_EQ(DiaDaSemana(EncodeDate(2024, 3, 10)), u"Domingo");
  EXPECT_EQ(DiaDaSemana(kelpo::rtl::kNoDate), u"");
  EXPECT_EQ(SabadoDomingo(EncodeDate(2024, 3, 9)), u"Sábado");
  EXPECT_EQ(SabadoDomingo(terca), u"");
  EXPECT_EQ(DataExtenso(terca), u"5 de Março de 2024");
  EXPECT_EQ(DataCompleta(terca), u"Terça-Feira, 5 de Março de 2024");
  EXPECT_EQ(nomeMes(3), u"Março");
  EXPECT_EQ(nomeMes(13), u"");
  EXPECT_EQ(mesesEntreDatas(EncodeDate(2024, 1, 31), EncodeDate(2024, 3, 1)), 3);
  EXPECT_EQ(mesesEntreDatas(EncodeDate(2024, 3, 1), EncodeDate(2024, 1, 31)), 0);
  EXPECT_EQ(mesesEntreDatas(EncodeDate(2023, 11, 1), EncodeDate(2024, 2, 1)), 4);
  EXPECT_DOUBLE_EQ(HHMMSS(kelpo::rtl::TDateTime(1.5 + 250.0 / 86400000.0)).dayNumber(), 0.5);
  EXPECT_DOUBLE_EQ(HHMMSS(kelpo::rtl::TDateTime(-0.25)).dayNumber(), -0.25);
}

TEST(Dates, IsoParser) {
  struct Case {
    QString text;
    bool ok;
    double expected;
  };
  const double dia = EncodeDate(2024, 3, 5).dayNumber();
  const Case cases[] = {
      {u"2024-03-05T10:20:30Z"_qs, true, dia + EncodeTime(10, 20, 30, 0).dayNumber()},
      {u"2024-03-05T10:20:30-03:00"_qs, true, dia + EncodeTime(10, 20, 30, 0).dayNumber()},
      {u"2024-03-05 10:20:30.123"_qs, true, dia + EncodeTime(10, 20, 30, 0).dayNumber()},
      {u"2024-03-05"_qs, true, dia},
      {u"05/03/2024"_qs, false, 0},
      {u"2024-13-05"_qs, false, 0},
      {u"2024-02-30"_qs, false, 0},  // fits the pattern, not the calendar
      {u"2024-W10-2"_qs, false, 0},  // a week date matches but is not read by position
      {u"20240305"_qs, false, 0},
      {u"2024-03-05T25:00:00"_qs, false, 0},
      {u""_qs, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    kelpo::rtl::TDateTime out(-1);
    EXPECT_EQ(TryStrDateToDateTime(c.text, out), c.ok);
    EXPECT_DOUBLE_EQ(out.dayNumber(), c.expected);
  }
}
