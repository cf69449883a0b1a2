// Dates and times with the run-time library's day numbering: the integral
// part counts days from 30/12/1899 (day 0, which also means "not set"), the
// fraction is the time of day. Before day 0 the integral part is negative and
// the fraction still counts forward from midnight in absolute value
// (-1.25 is 29/12/1899 06:00), as the run-time library does.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <compare>
#include <cstdint>
#include <functional>

namespace kelpo::rtl {

// A day number of its own type, so that a date never passes for a number or
// for money without saying so. Adding or subtracting days gives a date; the
// difference of two dates is a number of days.
class TDateTime {
 public:
  constexpr TDateTime() = default;
  constexpr explicit TDateTime(double dayNumber) : days_(dayNumber) {}

  constexpr double dayNumber() const { return days_; }

  friend constexpr auto operator<=>(TDateTime a, TDateTime b) = default;
  friend constexpr bool operator==(TDateTime a, TDateTime b) = default;

  friend constexpr TDateTime operator+(TDateTime date, double days) { return TDateTime(date.days_ + days); }
  friend constexpr TDateTime operator+(double days, TDateTime date) { return TDateTime(days + date.days_); }
  friend constexpr TDateTime operator-(TDateTime date, double days) { return TDateTime(date.days_ - days); }
  friend constexpr double operator-(TDateTime a, TDateTime b) { return a.days_ - b.days_; }
  constexpr TDateTime& operator+=(double days) { return *this = *this + days; }
  constexpr TDateTime& operator-=(double days) { return *this = *this - days; }

 private:
  double days_ = 0.0;
};

inline constexpr TDateTime kNoDate{};
inline constexpr int64_t kMsPerDay = 86'400'000;

TDateTime EncodeDate(int year, int month, int day);              // EConvertError when invalid
TDateTime EncodeTime(int hour, int minute, int second, int ms);  // EConvertError when invalid
bool TryEncodeDate(int year, int month, int day, TDateTime& out);
void DecodeDate(TDateTime value, int& year, int& month, int& day);
void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& ms);
// Both at once, splitting the value once.
void DecodeDateTime(TDateTime value, int& year, int& month, int& day, int& hour, int& minute, int& second,
                    int& ms);

// Proleptic Gregorian calendar arithmetic (year 0 = 1 BC): days since
// 01/01/1970 of a date, and back. No range checks: callers validate.
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d);
void civilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d);

TDateTime DateOf(TDateTime value);                    // midnight of the same day
TDateTime TimeOf(TDateTime value);                    // time of day on day 0
TDateTime IncMonth(TDateTime value, int months = 1);  // clamps the day (31/01 + 1 = 28/29/02)
TDateTime IncDay(TDateTime value, int days = 1);
bool IsNoDate(TDateTime value);

// Whole milliseconds elapsed since day 0 at midnight, rounded to the nearest
// millisecond, and back. The count is linear across day 0 (29/12/1899 06:00,
// stored as -1.25, is -18 hours), so differences in milliseconds are durations.
int64_t ToMilliseconds(TDateTime value);
TDateTime FromMilliseconds(int64_t ms);

QDate ToQDate(TDateTime value);          // day 0 gives an invalid QDate
QDateTime ToQDateTime(TDateTime value);  // local wall-clock time, no time-zone shift
TDateTime FromQDate(const QDate& date);  // invalid gives 0
TDateTime FromQDateTime(const QDateTime& dateTime);

// The program's clock. Tests replace it; the default reads the system clock.
using Clock = std::function<QDateTime()>;
void SetClock(Clock clock);  // an empty function restores the system clock
bool IsClockInjected();      // a clock other than the system's is set
TDateTime Now();
TDateTime Date();  // today at midnight

}  // namespace kelpo::rtl
