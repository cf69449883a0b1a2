#include "platform/rtl/Currency.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Rounding.h"

#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

#include <limits>

using namespace kelpo::rtl;

namespace {

Currency money(const char* text) {
  return Currency::fromString(QString::fromUtf8(text)).value();
}

}  // namespace

TEST(Currency, ArithmeticRoundsEachResultAtTheFourthDecimal) {
  EXPECT_EQ((Currency(10) / Currency(3)).toString(), "3,3333");
  EXPECT_EQ((Currency(1) / Currency(3) * Currency(3)).toString(), "0,9999");
  EXPECT_EQ((Currency(-10) / Currency(3)).toString(), "-3,3333");
  EXPECT_EQ((Currency(2) / Currency(3)).toString(), "0,6667");
  // 0.00005 exactly: the tie goes to the even neighbour
  EXPECT_EQ((money("0,0001") * money("0,5")).raw(), 0);
  EXPECT_EQ((money("0,0003") * money("0,5")).raw(), 2);
  EXPECT_EQ((money("-0,0003") * money("0,5")).raw(), -2);
  EXPECT_EQ(money("1234,56") + money("0,44"), Currency(1235));
  EXPECT_EQ(money("1,5") - Currency(2), money("-0,5"));
}

TEST(Currency, RoundingModes) {
  struct Case {
    const char* value;
    int decimals;
    Currency::Rounding mode;
    const char* expected;
  };
  using R = Currency::Rounding;
  const Case cases[] = {
      {"2,5", 0, R::HalfEven, "2"},
      {"3,5", 0, R::HalfEven, "4"},
      {"-2,5", 0, R::HalfEven, "-2"},
      {"2,5001", 0, R::HalfEven, "3"},
      {"1,005", 2, R::HalfAwayFromZero, "1,01"},
      {"-1,005", 2, R::HalfAwayFromZero, "-1,01"},
      {"1,005", 2, R::HalfEven, "1"},
      {"1,0049", 2, R::HalfAwayFromZero, "1"},
      {"1,999", 2, R::Truncate, "1,99"},
      {"-1,999", 2, R::Truncate, "-1,99"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(money(c.value).rounded(c.decimals, c.mode).toString(), QString::fromUtf8(c.expected));
  }
}

TEST(Currency, OverflowAndDivisionByZeroRaise) {
  const Currency max = Currency::fromRaw(std::numeric_limits<int64_t>::max());
  EXPECT_THROW(max + Currency(1), EMathError);
  EXPECT_THROW(-max - Currency(2), EMathError);
  EXPECT_THROW(max * Currency(2), EMathError);
  EXPECT_THROW(Currency(1) / Currency(), EMathError);
  EXPECT_THROW(Currency::fromInt64(std::numeric_limits<int64_t>::max() / 1000), EMathError);
  EXPECT_THROW(Currency::fromDouble(1e300), EMathError);
}

TEST(Currency, FromDoubleRoundsOnceTiesToEven) {
  EXPECT_EQ(Currency::fromDouble(0.1).raw(), 1000);
  EXPECT_EQ(Currency::fromDouble(0.03125).raw(), 312);  // exact ties in binary go to even
  EXPECT_EQ(Currency::fromDouble(0.09375).raw(), 938);
  EXPECT_EQ(Currency::fromDouble(0.00015).raw(), 1);  // the double lies just below the tie
  EXPECT_EQ(Currency::fromDouble(-2.5).rounded(0).toString(), "-2");
  EXPECT_EQ(Currency::fromLongDouble(1.0L / 3.0L * 3.0L).raw(), 10000);
}

TEST(Currency, Text) {
  struct Case {
    const char* text;
    std::optional<int64_t> raw;
  };
  const Case cases[] = {
      {"1234,5", 12345000},
      {"1.234,50", 12345000},
      {" -0,01 ", -100},
      {"1234.5", 12345000},
      {"1.234.567", 12345670000},
      {"0,00005", 0},
      {"0,00015", 2},
      {"0,000051", 1},
      {",5", 5000},
      {"", std::nullopt},
      {"abc", std::nullopt},
      {"1,2,3", std::nullopt},
      {"1.23456", std::nullopt},
      {"-", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto v = Currency::fromString(QString::fromUtf8(c.text));
    ASSERT_EQ(v.has_value(), c.raw.has_value());
    if (v) {
      EXPECT_EQ(v->raw(), *c.raw);
    }
  }
  EXPECT_EQ(Currency().toString(), "0");
  EXPECT_EQ(money("4,99").toString(), "4,99");
  EXPECT_EQ(money("-1,50").toString(), "-1,5");
  EXPECT_EQ(Currency::fromRaw(std::numeric_limits<int64_t>::min()).toString(), "-922337203685477,5808");
}

TEST(Rounding, RoundIsHalfToEvenAndTruncGoesTowardsZero) {
  EXPECT_EQ(Round(2.5), 2);
  EXPECT_EQ(Round(3.5), 4);
  EXPECT_EQ(Round(-2.5), -2);
  EXPECT_EQ(Round(2.6), 3);
  EXPECT_EQ(Trunc(-2.9), -2);
  EXPECT_EQ(Trunc(2.9), 2);
  EXPECT_THROW(Round(1e30), EMathError);
}
