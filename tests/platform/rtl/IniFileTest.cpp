#include "platform/rtl/IniFile.h"

#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

using namespace kelpo::rtl;

namespace {

// Comments, blank lines, odd spacing, quotes, a lone LF line and no final line end.
const QByteArray kConfig =
    "; Kelpo\r\n"
    "[Banco]\r\n"
    "  Host = localhost \r\n"
    "Schema=kelpo\r\n"
    "Senha=\"a;b\"\\c\r\n"
    "\r\n"
    "# another comment\n"
    "[ Geral ]\r\n"
    "Ativo=1\r\n"
    "Nome=A\xE7\xE3o";

class IniFileTest : public ::testing::Test {
 protected:
  QString write(const QByteArray& bytes) {
    QString path = dir_.filePath("Config.ini");
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    return path;
  }
  QByteArray read(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
  }
  QTemporaryDir dir_;
};

}  // namespace

TEST_F(IniFileTest, RoundTripsByteForByte) {
  QString path = write(kConfig);
  TIniFile ini(path);
  ini.UpdateFile();
  EXPECT_EQ(read(path), kConfig);
  // rewriting a value changes that line only
  ini.WriteString(u"banco", u"SCHEMA", u"outro"_qs);
  QByteArray expected = kConfig;
  expected.replace("Schema=kelpo", "Schema=outro");
  EXPECT_EQ(read(path), expected);
}

TEST_F(IniFileTest, ReadsIgnoringCaseAndKeepsValuesRaw) {
  TIniFile ini(write(kConfig));
  EXPECT_EQ(ini.ReadString(u"BANCO", u"host"), "localhost");
  EXPECT_EQ(ini.ReadString(u"Banco", u"Senha"), "\"a;b\"\\c");
  EXPECT_EQ(ini.ReadString(u"geral", u"nome"), u"Ação");
  EXPECT_EQ(ini.ReadString(u"Geral", u"missing", u"def"_qs), "def");
  EXPECT_EQ(ini.ReadInteger(u"Geral", u"Ativo", 5), 1);
  EXPECT_EQ(ini.ReadInteger(u"Banco", u"Host", 5), 5);
  EXPECT_TRUE(ini.ReadBool(u"Geral", u"Ativo"));
  EXPECT_EQ(ini.ReadSections(), (QStringList{"Banco", "Geral"}));
  EXPECT_EQ(ini.ReadSection(u"banco"), (QStringList{"Host", "Schema", "Senha"}));
  EXPECT_EQ(ini.ReadSectionValues(u"Geral"), (QStringList{"Ativo=1", u"Nome=Ação"_qs}));
  EXPECT_TRUE(ini.SectionExists(u"GERAL"));
  EXPECT_FALSE(ini.SectionExists(u"Outro"));
  EXPECT_TRUE(ini.ValueExists(u"banco", u"SENHA"));
  EXPECT_FALSE(ini.ValueExists(u"banco", u"Ativo"));
}

TEST_F(IniFileTest, WritesNewKeysAndSectionsAndDeletes) {
  QString path = write(kConfig);
  TIniFile ini(path);
  ini.WriteString(u"Banco", u"Porta", u"5432"_qs);  // after the last key, above the blank line
  ini.WriteInteger(u"Novo", u"Valor", 7);           // a new section at the end
  ini.DeleteKey(u"geral", u"ATIVO");
  QByteArray expected = kConfig;
  expected.replace("Senha=\"a;b\"\\c\r\n", "Senha=\"a;b\"\\c\r\nPorta=5432\r\n");
  expected.replace("Ativo=1\r\n", "");
  expected += "\r\n[Novo]\r\nValor=7\r\n";
  EXPECT_EQ(read(path).toStdString(), expected.toStdString());

  TIniFile again(path);
  EXPECT_EQ(again.ReadInteger(u"novo", u"valor"), 7);
  again.EraseSection(u"BANCO");
  EXPECT_EQ(again.ReadSections(), (QStringList{"Geral", "Novo"}));
  EXPECT_FALSE(read(path).contains("Host"));
  EXPECT_TRUE(read(path).startsWith("; Kelpo\r\n[ Geral ]"));
}

TEST_F(IniFileTest, MissingFileStartsEmpty) {
  QString path = dir_.filePath("new.ini");
  TIniFile ini(path);
  EXPECT_TRUE(ini.ReadSections().isEmpty());
  ini.WriteBool(u"S", u"K", true);
  EXPECT_EQ(read(path), QByteArray("[S]\r\nK=1\r\n"));
}
