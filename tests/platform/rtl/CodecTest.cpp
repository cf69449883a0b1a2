#include "platform/rtl/Exception.h"
#include "platform/rtl/TextFileWriter.h"
#include "platform/rtl/Windows1252.h"

#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

using namespace kelpo::rtl;

TEST(Windows1252, EncodesAndDecodes) {
  QByteArray bytes = ToWindows1252(u"Ação");
  EXPECT_EQ(bytes, QByteArray("A\xE7\xE3o"));
  EXPECT_EQ(FromWindows1252(bytes), u"Ação");
  EXPECT_EQ(ToWindows1252(u"€ “x” – Š"), QByteArray("\x80 \x93x\x94 \x96 \x8A"));
  // outside the code page: one '?' per character, surrogate pairs included
  EXPECT_EQ(ToWindows1252(QString::fromUtf8("a\xE4\xB8\xAD\xF0\x9F\x98\x80z")), QByteArray("a??z"));
}

// A decomposed accent used to become '?' after its letter, and an emoji (two UTF-16 units) made a
// padded field one byte short.
TEST(Windows1252, ComposesAccentsAndPadsByBytesWritten) {
  const QString decomposed = QStringLiteral("JOSE") + QChar(0x0301);
  EXPECT_EQ(ToWindows1252(decomposed), QByteArray("JOS\xC9"));
  const QString emoji = QString::fromUtf8("ab\xF0\x9F\x98\x80");
  struct Case {
    QString text;
    FieldAlign align;
    QByteArray expected;
  };
  const Case cases[] = {
      {emoji, FieldAlign::Left, "ab?       "},
      {emoji, FieldAlign::Right, "       ab?"},
      {decomposed, FieldAlign::Left, "JOS\xC9      "},
      {QStringLiteral("MUITO MAIS LONGO"), FieldAlign::Left, "MUITO MAIS"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    EXPECT_EQ(ToWindows1252Field(c.text, 10, c.align), c.expected);
  }
  EXPECT_EQ(InWindows1252(emoji + decomposed), QString::fromUtf8("ab?JOSÉ"));
}

TEST(Windows1252, EveryByteRoundTrips) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all.append(char(b));
  EXPECT_EQ(ToWindows1252(FromWindows1252(all)), all);
  EXPECT_EQ(FromWindows1252("\x80\x81\x9F"), QString::fromUtf8("\xE2\x82\xAC\xC2\x81\xC5\xB8"));
}

TEST(TextFileWriter, WritesCrLfLinesInTheChosenEncoding) {
  QTemporaryDir dir;
  QString path = dir.filePath("out.txt");
  {
    TextFileWriter w(path);
    w.WriteLine(u"Ação");
    w.Write(u"x");
    w.WriteLine();
    w.Close();
  }
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("A\xE7\xE3o\r\nx\r\n"));
  f.close();
  {
    TextFileWriter w(path, TextEncoding::Utf8);
    w.WriteLine(u"Ação");
  }
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("A\xC3\xA7\xC3\xA3o\r\n"));
  EXPECT_THROW(TextFileWriter(dir.filePath("no/such/folder/x.txt")), EInOutError);
}
