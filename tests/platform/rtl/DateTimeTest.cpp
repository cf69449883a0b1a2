#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"

#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

using namespace kelpo::rtl;

namespace {

QString decoded(TDateTime v) {
  int y, m, d, h, n, s, ms;
  DecodeDate(v, y, m, d);
  DecodeTime(v, h, n, s, ms);
  return QStringLiteral("%1-%2-%3 %4:%5:%6.%7").arg(y).arg(m).arg(d).arg(h).arg(n).arg(s).arg(ms);
}

}  // namespace

TEST(DateTime, DayNumbering) {
  EXPECT_EQ(EncodeDate(2024, 1, 1).dayNumber(), 45292);
  EXPECT_EQ(EncodeDate(1899, 12, 30).dayNumber(), 0);
  EXPECT_EQ(EncodeDate(1899, 12, 29).dayNumber(), -1);
  EXPECT_EQ(EncodeDate(1900, 3, 1).dayNumber(), 61);
  EXPECT_EQ(decoded(TDateTime(45292.5)), "2024-1-1 12:0:0.0");
  EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
  EXPECT_THROW(EncodeDate(2024, 13, 1), EConvertError);
  EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
  EXPECT_EQ(EncodeTime(6, 0, 0, 0).dayNumber(), 0.25);
}

TEST(DateTime, NegativeValuesKeepTheTimeAsAnAbsoluteFraction) {
  const TDateTime before(-1.25);
  EXPECT_EQ(decoded(before), "1899-12-29 6:0:0.0");
  EXPECT_EQ(DateOf(before).dayNumber(), -1);
  EXPECT_EQ(TimeOf(before).dayNumber(), 0.25);
  EXPECT_EQ(ToMilliseconds(before), -18 * 3600 * 1000);  // linear: 18 hours before day 0
  EXPECT_EQ(FromMilliseconds(-18 * 3600 * 1000), before);
  EXPECT_EQ(IncDay(before, 2), TDateTime(1.25));
  EXPECT_EQ(IncDay(TDateTime(1.25), -2), before);
}

TEST(DateTime, OldDatesAndTheZeroDateRoundTrip) {
  const std::tuple<int, int, int> dates[] = {
      {1899, 12, 30}, {1800, 2, 28}, {1600, 2, 29}, {1, 1, 1}, {9999, 12, 31}};
  for (auto [y, m, d] : dates) {
    SCOPED_TRACE(y);
    TDateTime v = EncodeDate(y, m, d);
    int yy, mm, dd;
    DecodeDate(v, yy, mm, dd);
    EXPECT_EQ(std::tuple(yy, mm, dd), std::tuple(y, m, d));
    EXPECT_EQ(FromQDateTime(ToQDateTime(v + (v < kNoDate ? -0.75 : 0.75))), v + (v < kNoDate ? -0.75 : 0.75));
  }
  EXPECT_FALSE(ToQDate(kNoDate).isValid());
  EXPECT_FALSE(ToQDateTime(kNoDate).isValid());
  EXPECT_EQ(FromQDate(QDate()), kNoDate);
  EXPECT_EQ(FromQDate(QDate(1850, 6, 1)), EncodeDate(1850, 6, 1));
  EXPECT_EQ(ToQDate(EncodeDate(1850, 6, 1)), QDate(1850, 6, 1));
  EXPECT_TRUE(IsNoDate(TDateTime(0)));
}

TEST(DateTime, IncMonthClampsTheDayAndKeepsTheTime) {
  struct Case {
    QDate from;
    int months;
    QDate expected;
  };
  const Case cases[] = {
      {{2024, 1, 31}, 1, {2024, 2, 29}},    {{2023, 1, 31}, 1, {2023, 2, 28}},
      {{2024, 3, 31}, -1, {2024, 2, 29}},   {{2024, 12, 15}, 1, {2025, 1, 15}},
      {{2024, 1, 15}, -13, {2022, 12, 15}}, {{2024, 5, 31}, 12, {2025, 5, 31}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from.toString());
    EXPECT_EQ(ToQDate(IncMonth(FromQDate(c.from), c.months)), c.expected);
  }
  EXPECT_EQ(IncMonth(EncodeDate(2024, 1, 31) + 0.5), EncodeDate(2024, 2, 29) + 0.5);
}

TEST(DateTime, ValuesOutsideTheCalendarRaiseInsteadOfReadingGarbage) {
  EXPECT_THROW(IncMonth(EncodeDate(1, 1, 15), -1), EConvertError);
  EXPECT_THROW(IncMonth(EncodeDate(9999, 12, 15), 1), EConvertError);
  EXPECT_THROW(IncMonth(EncodeDate(2024, 1, 15), -30'000), EConvertError);
  int y, m, d;
  EXPECT_THROW(DecodeDate(TDateTime(1e12), y, m, d), EConvertError);
  EXPECT_THROW(ToMilliseconds(TDateTime(-1e15)), EConvertError);
  EXPECT_THROW(DateOf(TDateTime(std::nan(""))), EConvertError);
}

TEST(DateTime, MillisecondsCountDurationsInFull) {
  TDateTime twentySixThirty = 1 + EncodeTime(2, 30, 0, 0);  // "26:30" kept on 31/12/1899
  EXPECT_EQ(ToMilliseconds(twentySixThirty), (26 * 60 + 30) * 60 * 1000);
  EXPECT_EQ(FromMilliseconds(ToMilliseconds(twentySixThirty)), twentySixThirty);
  EXPECT_EQ(ToMilliseconds(EncodeTime(0, 0, 0, 1)), 1);
  // day fractions that are not exact in binary still land on the millisecond
  EXPECT_EQ(ToMilliseconds(TDateTime(EncodeTime(7, 20, 0, 0) - EncodeTime(7, 0, 0, 0))), 20 * 60 * 1000);
}

TEST(DateTime, InjectableClock) {
  SetClock([] { return QDateTime(QDate(2024, 3, 15), QTime(14, 30, 5, 250)); });
  EXPECT_EQ(Date(), EncodeDate(2024, 3, 15));
  EXPECT_EQ(ToMilliseconds(Now()),
            ToMilliseconds(EncodeDate(2024, 3, 15) + EncodeTime(14, 30, 5, 250).dayNumber()));
  SetClock({});
  EXPECT_EQ(ToQDate(Date()), QDate::currentDate());
}

// A date moves by days and two dates differ by days; nothing turns a date
// into a plain number, or a number into a date, without saying so.
static_assert(!std::is_convertible_v<double, TDateTime>);
static_assert(!std::is_convertible_v<TDateTime, double>);
static_assert(std::is_same_v<decltype(TDateTime() - TDateTime()), double>);
static_assert(std::is_same_v<decltype(TDateTime() - 1), TDateTime>);
static_assert(TDateTime(45292) + 1 == TDateTime(45293) && 1 + TDateTime(45292) == TDateTime(45293));

TEST(DateTime, ArithmeticInDays) {
  const TDateTime leapDay = EncodeDate(2024, 2, 29);
  EXPECT_EQ(leapDay + 1, EncodeDate(2024, 3, 1));
  EXPECT_EQ(leapDay - 29, EncodeDate(2024, 1, 31));
  EXPECT_EQ(decoded(leapDay + 0.25), "2024-2-29 6:0:0.0");
  EXPECT_EQ(decoded(leapDay - 0.25), "2024-2-28 18:0:0.0");
  EXPECT_EQ(EncodeDate(2025, 1, 1) - EncodeDate(2024, 1, 1), 366.0);
  EXPECT_EQ(EncodeDate(2024, 1, 1) - (EncodeDate(2024, 1, 2) + 0.5), -1.5);
  TDateTime d = leapDay;
  d += 2;
  d -= 0.5;
  EXPECT_EQ(decoded(d), "2024-3-1 12:0:0.0");
  EXPECT_LT(EncodeDate(1899, 12, 29), kNoDate);
  EXPECT_GT(leapDay, EncodeDate(2024, 2, 28));
}
