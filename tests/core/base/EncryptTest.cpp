#include "core/base/uEncrypt.h"

#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>
#include "platform/rtl/Exception.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace kelpo::core;

TEST(Scrambler, RoundTripsWhateverTheKey) {
  for (uint16_t key : {uint16_t(0), uint16_t(1), CHAVE_PADRAO, uint16_t(65535)}) {
    for (const QString& text : {u""_qs, u"a"_qs, u"senha"_qs, u"Ação Çé ñ 123 €"_qs, u"ab"_qs, u"abc"_qs}) {
      SCOPED_TRACE(text.toStdString());
      const QString scrambled = Criptografar(text, key);
      EXPECT_EQ(Descriptografar(scrambled, key), text);
      EXPECT_TRUE(QRegularExpression(u"^[A-Za-z0-9+/]*$"_qs).match(scrambled).hasMatch());
    }
  }
  EXPECT_NE(Descriptografar(Criptografar(u"senha", 1), 2), u"senha");
  EXPECT_NE(Criptografar(u"senha", 1), Criptografar(u"senha", 2));
}

TEST(Scrambler, OutputLengthAndFeedback) {
  EXPECT_EQ(Criptografar(u"", 7), u"");
  EXPECT_EQ(Criptografar(u"x", 7).size(), 2);
  EXPECT_EQ(Criptografar(u"xy", 7).size(), 3);
  EXPECT_EQ(Criptografar(u"xyz", 7).size(), 4);
  EXPECT_EQ(Criptografar(u"wxyz", 7).size(), 6);
  // each byte depends on the ones before it
  EXPECT_NE(Criptografar(u"ab", 7).right(1), Criptografar(u"bb", 7).right(1));
  // packing: the first byte's six low bits give the first letter
  EXPECT_EQ(PostProcess(QByteArray("\x01", 1)), u"BA");
  EXPECT_EQ(PreProcess(u"BA"), QByteArray("\x01", 1));
  // a character outside the code page is lost
  EXPECT_EQ(Descriptografar(Criptografar(u"a😀", 9), 9), u"a?");
}

TEST(Scrambler, MalformedTextRaises) {
  EXPECT_THROW(Descriptografar(u"AB*C", 1), kelpo::rtl::EConvertError);
  EXPECT_THROW(Descriptografar(u"ABCDE", 1), kelpo::rtl::EConvertError);
}

TEST(Scrambler, SystemKeyIsAnInstallationSetting) {
  qunsetenv("KELPO_CHAVE_CRIPTOGRAFIA");
  QTemporaryDir dir;
  const QString ini = dir.filePath(u"Config.ini"_qs);
  qputenv("KELPO_CONFIG", ini.toUtf8());
  EXPECT_EQ(chaveSistema(), CHAVE_PADRAO);  // no file: the built-in key

  QFile f(ini);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("[SEGURANCA]\r\nChaveCriptografia=1234\r\n");
  f.close();
  EXPECT_EQ(chaveSistema(), 1234);
  EXPECT_EQ(Descriptografar(Criptografar(u"segredo")), u"segredo");
  EXPECT_EQ(Criptografar(u"segredo"), Criptografar(u"segredo", 1234));

  qputenv("KELPO_CHAVE_CRIPTOGRAFIA", "99");
  EXPECT_EQ(chaveSistema(), 99);
  qputenv("KELPO_CHAVE_CRIPTOGRAFIA", "70000");  // out of range: ignored
  EXPECT_EQ(chaveSistema(), 1234);
  qunsetenv("KELPO_CHAVE_CRIPTOGRAFIA");
  qunsetenv("KELPO_CONFIG");
}
