#include "platform/rtl/StrUtils.h"

#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace kelpo::rtl;

TEST(StrUtils, CaseConversion) {
  EXPECT_EQ(UpperCase(u"ação x"), u"AçãO X");
  EXPECT_EQ(LowerCase(u"AÇÃO X"), u"aÇÃo x");
  EXPECT_EQ(AnsiUpperCase(u"ação"), u"AÇÃO");
  EXPECT_EQ(AnsiLowerCase(u"AÇÃO"), u"ação");
}

TEST(StrUtils, ComparisonFollowsUtf8ByteOrder) {
  EXPECT_LT(CompareStr(u"B", u"a"), 0);
  EXPECT_GT(CompareStr(u"é", u"z"), 0);
  EXPECT_LT(CompareStr(u"ab", u"abc"), 0);
  EXPECT_EQ(CompareStr(u"", u""), 0);
  // a character beyond U+FFFF has a longer UTF-8 form and sorts after U+FFFD
  EXPECT_GT(CompareStr(QString::fromUtf8("\xF0\x9F\x98\x80"), QString::fromUtf8("\xEF\xBF\xBD")), 0);
  EXPECT_LT(CompareText(u"abc", u"ABD"), 0);
  EXPECT_EQ(CompareText(u"Config", u"CONFIG"), 0);
  EXPECT_NE(CompareText(u"ação", u"AÇÃO"), 0);  // only a-z fold
  EXPECT_TRUE(SameText(u"Kelpo", u"kELPO"));
}
