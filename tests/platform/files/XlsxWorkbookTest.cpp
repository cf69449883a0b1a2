#include "platform/files/XlsxWorkbook.h"

#include <gtest/gtest.h>
#include <QFileInfo>
#include <QTemporaryDir>

namespace kelpo::files {
namespace {

TEST(XlsxWorkbook, SheetNamesAreMadeValid) {
  EXPECT_EQ(XlsxWorkbook::validSheetName(QStringLiteral("Folha [03/2024]?")),
            QStringLiteral("Folha _03_2024__"));
  EXPECT_EQ(XlsxWorkbook::validSheetName(QString(40, u'a')).size(), 31);
  EXPECT_EQ(XlsxWorkbook::validSheetName({}), QStringLiteral("Planilha"));
}

TEST(XlsxWorkbook, WritesAFileAndReportsOneItCannotWrite) {
  QTemporaryDir dir;
  const QString ok = dir.filePath(QStringLiteral("a.xlsx"));
  {
    XlsxWorkbook wb(ok);
    wb.addSheet(QStringLiteral("Dados"));
    EXPECT_THROW(wb.addSheet(QStringLiteral("Dados")), EXlsxError);  // a repeated name
    wb.writeString(0, 0, QStringLiteral("Título"), true);
    wb.writeNumber(1, 0, 2.5);
    wb.close();
  }
  EXPECT_GT(QFileInfo(ok).size(), 0);
  XlsxWorkbook sem(dir.filePath(QStringLiteral("nao/existe/b.xlsx")));
  sem.addSheet(QStringLiteral("X"));
  EXPECT_THROW(sem.close(), EXlsxError);
}

}  // namespace
}  // namespace kelpo::files
