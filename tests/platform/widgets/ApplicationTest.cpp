#include "platform/widgets/Application.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDate>
#include <QLocale>

namespace kelpo::widgets {
namespace {

TEST(Application, BrazilianFormatsAndNestedHourglass) {
  initApplication(QStringLiteral("Torvik"));
  EXPECT_EQ(QApplication::applicationName(), "Torvik");
  EXPECT_EQ(QApplication::organizationName(), "Marvi");
  EXPECT_EQ(QLocale().toString(QDate(2024, 2, 1), QLocale::ShortFormat), "01/02/2024");
  EXPECT_TRUE(isHeadless());

  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  {
    BusyCursor outer;
    {
      BusyCursor inner;
      EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace kelpo::widgets
