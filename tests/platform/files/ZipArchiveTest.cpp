#include "platform/files/ZipArchive.h"

#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace kelpo::files {
namespace {

TEST(ZipArchive, EntriesRoundTripInOrder) {
  QByteArray binary;
  for (int i = 0; i < 4096; ++i) binary += char(i * 7);
  const std::vector<ZipEntry> entries{{"mimetype", "application/x-teste"},
                                      {"pasta/", {}},
                                      {"pasta/dados.bin", binary},
                                      {QString::fromUtf8("ação.txt"), "texto"}};
  const std::vector<ZipEntry> back = ReadZip(WriteZip(entries));
  ASSERT_EQ(back.size(), entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(back[i].name, entries[i].name);
    EXPECT_EQ(back[i].data, entries[i].data);
  }
  EXPECT_THROW(ReadZip("isto não é um zip"), EZipError);
  QByteArray cut = WriteZip(entries);
  cut.chop(40);
  EXPECT_THROW(ReadZip(cut), EZipError);
}

TEST(ZipArchive, ExtractionRefusesNamesThatLeaveTheFolderAndWritesNothing) {
  QTemporaryDir dir;
  const QString target = dir.filePath("destino");
  for (const char* name : {"../x", "a/../../x", "/etc/x", "C:/x", "..\\x"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(IsSafeEntryName(QString::fromLatin1(name)));
    const QString archive = dir.filePath("perigoso.zip");
    WriteZipFile(archive, {{"bom.txt", "ok"}, {QString::fromLatin1(name), "fora"}});
    try {
      ExtractZip(archive, target);
      FAIL() << "extracted";
    } catch (const EZipError& e) {
      EXPECT_TRUE(e.Message().contains(QString::fromLatin1(name))) << e.Message().toStdString();
    }
    EXPECT_FALSE(QFile::exists(target + "/bom.txt"));
    EXPECT_FALSE(QFile::exists(dir.filePath("x")));
  }
  const QString archive = dir.filePath("bom.zip");
  WriteZipFile(archive, {{"a/b/c.txt", "c"}, {"a..b.txt", "dois pontos no nome"}});
  EXPECT_EQ(ExtractZip(archive, target).size(), 2);
  QFile c(target + "/a/b/c.txt");
  ASSERT_TRUE(c.open(QIODevice::ReadOnly));
  EXPECT_EQ(c.readAll(), "c");
}

}  // namespace
}  // namespace kelpo::files
