#include "platform/rtl/Duration.h"

#include "fixtures/QStringPrinter.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/StrConvert.h"

#include <gtest/gtest.h>

namespace kelpo::rtl {
namespace {

// A duration counts whole days: "26:30" is day 1 at 02:30, never 02:30 of day 0 or a refusal.
TEST(Duration, HoursPastADayCountInFullBothWays) {
  struct Case {
    const char* text;
    int64_t minutes;
    const char* shown;
  };
  const Case cases[] = {
      {"26:30", 26 * 60 + 30, "26:30"}, {"0:00", 0, "0:00"},           {"07:05", 425, "7:05"},
      {"-1:15", -75, "-1:15"},          {"100:59:59", 6059, "100:59"}, {" 48:00 ", 2880, "48:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const TDateTime d = StrToDuration(QString::fromLatin1(c.text));
    EXPECT_EQ(DurationMinutes(d), c.minutes);
    EXPECT_EQ(DurationToStr(d), QString::fromLatin1(c.shown));
  }
  EXPECT_EQ(StrToDuration(u"26:30"), TDateTime(1 + 2.5 / 24));
  EXPECT_EQ(ToMilliseconds(StrToDuration(u"26:30")), (26 * 60 + 30) * 60'000LL);
  // A time of day is still 0-23 h; a duration is another reading of the same text.
  EXPECT_THROW(StrToTime(u"26:30"), EConvertError);
  for (const char* bad : {"", "26", "26:60", "1:5", "a:00", "1:00:60", "--1:00"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(StrToDuration(QString::fromLatin1(bad)), EConvertError);
  }
}

}  // namespace
}  // namespace kelpo::rtl
