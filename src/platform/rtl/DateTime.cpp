#include "platform/rtl/DateTime.h"

#include "platform/rtl/Exception.h"

#include <cmath>
#include <mutex>

namespace kelpo::rtl {

namespace {

const int64_t kEpochJulianDay = QDate(1899, 12, 30).toJulianDay();
constexpr int64_t kDaysTo1970 = 25569;  // from 30/12/1899 to 01/01/1970

// A value split the run-time library's way: the integral part is the day
// (towards zero), the time of day is the absolute fraction, both taken
// after rounding to the millisecond.
struct Split {
  int64_t day;
  int64_t timeMs;
};

// Far beyond the years 1 to 9999 the milliseconds no longer fit 64 bits.
constexpr double kMaxDays = 100'000'000.0;

Split split(TDateTime date) {
  const double value = date.dayNumber();
  if (!(std::fabs(value) < kMaxDays)) throw EConvertError(QStringLiteral("Invalid date value"));
  auto scaled = int64_t(std::nearbyint(value * double(kMsPerDay)));
  return {scaled / kMsPerDay, (scaled < 0 ? -scaled : scaled) % kMsPerDay};
}

TDateTime compose(int64_t day, int64_t timeMs) {
  double frac = double(timeMs) / double(kMsPerDay);
  return TDateTime(day < 0 ? double(day) - frac : double(day) + frac);
}

bool isLeap(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
}

std::mutex clockMutex;
Clock& clockSlot() {
  static Clock clock;
  return clock;
}

}  // namespace

bool TryEncodeDate(int year, int month, int day, TDateTime& out) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
    return false;
  out = TDateTime(double(daysFromCivil(year, unsigned(month), unsigned(day)) + kDaysTo1970));
  return true;
}

TDateTime EncodeDate(int year, int month, int day) {
  TDateTime result;
  if (!TryEncodeDate(year, month, day, result))
    throw EConvertError(QStringLiteral("Invalid argument to date encode"));
  return result;
}

TDateTime EncodeTime(int hour, int minute, int second, int ms) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || ms < 0 || ms > 999)
    throw EConvertError(QStringLiteral("Invalid argument to time encode"));
  return TDateTime(double(((int64_t(hour) * 60 + minute) * 60 + second) * 1000 + ms) / double(kMsPerDay));
}

int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = unsigned(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + int64_t(doe) - 719468;
}

void civilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = unsigned(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y = int64_t(yoe) + era * 400 + (m <= 2);
}

namespace {

void decodeDay(int64_t dayNumber, int& year, int& month, int& day) {
  int64_t y = 0;
  unsigned m = 0, d = 0;
  civilFromDays(dayNumber - kDaysTo1970, y, m, d);
  year = int(y);
  month = int(m);
  day = int(d);
}

void decodeMs(int64_t t, int& hour, int& minute, int& second, int& ms) {
  ms = int(t % 1000);
  t /= 1000;
  second = int(t % 60);
  t /= 60;
  minute = int(t % 60);
  hour = int(t / 60);
}

}  // namespace

void DecodeDate(TDateTime value, int& year, int& month, int& day) {
  decodeDay(split(value).day, year, month, day);
}

void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& ms) {
  decodeMs(split(value).timeMs, hour, minute, second, ms);
}

void DecodeDateTime(TDateTime value, int& year, int& month, int& day, int& hour, int& minute, int& second,
                    int& ms) {
  const Split s = split(value);
  decodeDay(s.day, year, month, day);
  decodeMs(s.timeMs, hour, minute, second, ms);
}

TDateTime DateOf(TDateTime value) {
  return TDateTime(double(split(value).day));
}

TDateTime TimeOf(TDateTime value) {
  return compose(0, split(value).timeMs);
}

TDateTime IncMonth(TDateTime value, int months) {
  Split s = split(value);
  int y, m, d;
  DecodeDate(value, y, m, d);
  const int64_t total = int64_t(y) * 12 + (m - 1) + months;
  if (total < 12 || total >= 10000 * 12)
    throw EConvertError(QStringLiteral("Invalid argument to date encode"));
  y = int(total / 12);
  m = int(total % 12) + 1;
  d = std::min(d, daysInMonth(y, m));
  return compose(int64_t(EncodeDate(y, m, d).dayNumber()), s.timeMs);
}

TDateTime IncDay(TDateTime value, int days) {
  Split s = split(value);
  return compose(s.day + days, s.timeMs);
}

bool IsNoDate(TDateTime value) {
  return value == kNoDate;
}

int64_t ToMilliseconds(TDateTime value) {
  Split s = split(value);
  return s.day * kMsPerDay + s.timeMs;
}

TDateTime FromMilliseconds(int64_t ms) {
  int64_t day = ms >= 0 ? ms / kMsPerDay : -((-ms + kMsPerDay - 1) / kMsPerDay);
  return compose(day, ms - day * kMsPerDay);
}

QDate ToQDate(TDateTime value) {
  int64_t day = split(value).day;
  if (day == 0) return {};
  return QDate::fromJulianDay(kEpochJulianDay + day);
}

QDateTime ToQDateTime(TDateTime value) {
  if (value == kNoDate) return {};
  Split s = split(value);
  return QDateTime(QDate::fromJulianDay(kEpochJulianDay + s.day),
                   QTime::fromMSecsSinceStartOfDay(int(s.timeMs)));
}

TDateTime FromQDate(const QDate& date) {
  if (!date.isValid()) return kNoDate;
  return TDateTime(double(date.toJulianDay() - kEpochJulianDay));
}

TDateTime FromQDateTime(const QDateTime& dateTime) {
  if (!dateTime.isValid()) return kNoDate;
  return compose(dateTime.date().toJulianDay() - kEpochJulianDay, dateTime.time().msecsSinceStartOfDay());
}

void SetClock(Clock clock) {
  std::lock_guard lock(clockMutex);
  clockSlot() = std::move(clock);
}

bool IsClockInjected() {
  std::lock_guard lock(clockMutex);
  return bool(clockSlot());
}

TDateTime Now() {
  Clock clock;
  {
    std::lock_guard lock(clockMutex);
    clock = clockSlot();
  }
  return FromQDateTime(clock ? clock() : QDateTime::currentDateTime());
}

TDateTime Date() {
  return DateOf(Now());
}

}  // namespace kelpo::rtl
