#include "platform/rtl/Currency.h"

#include "platform/rtl/Exception.h"

#include <cmath>
#include <limits>

namespace kelpo::rtl {

namespace {

using int128 = __int128;

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

[[noreturn]] void overflow() {
  throw EMathError(QStringLiteral("Floating point overflow"));
}

int64_t checked(int128 value) {
  if (value > int128(kMax) || value < int128(kMin)) overflow();
  return int64_t(value);
}

// num / den rounded to the nearest integer, ties to even.
int128 divideHalfEven(int128 num, int128 den) {
  if (den < 0) {
    num = -num;
    den = -den;
  }
  int128 q = num / den;
  int128 r = num % den;  // same sign as num
  int128 twice = (r < 0 ? -r : r) * 2;
  if (twice > den || (twice == den && (q % 2 != 0))) q += (num < 0 ? -1 : 1);
  return q;
}

int64_t pow10(int n) {
  int64_t p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

// Rounds a long double scaled value to an integer, ties to even, rejecting
// what a 64-bit integer cannot hold.
int64_t scaledToRaw(long double scaled) {
  if (std::isnan(scaled)) throw EMathError(QStringLiteral("Invalid floating point operation"));
  long double r = std::nearbyint(scaled);  // default rounding mode: to nearest, ties to even
  if (!(r >= -9223372036854775808.0L && r < 9223372036854775808.0L)) overflow();
  return int64_t(r);
}

bool isBlank(QChar c) {
  return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

}  // namespace

Currency Currency::fromInt64(int64_t value) {
  return fromRaw(checked(int128(value) * kScale));
}

Currency Currency::fromDouble(double value) {
  return fromLongDouble(value);
}

Currency Currency::fromLongDouble(long double value) {
  return fromRaw(scaledToRaw(value * 10000.0L));
}

std::optional<Currency> Currency::fromString(QStringView text) {
  qsizetype b = 0, e = text.size();
  while (b < e && isBlank(text[b])) ++b;
  while (e > b && isBlank(text[e - 1])) --e;
  QStringView s = text.mid(b, e - b);
  if (s.isEmpty()) return std::nullopt;

  bool negative = false;
  if (s[0] == u'-' || s[0] == u'+') {
    negative = s[0] == u'-';
    s = s.mid(1);
  }
  qsizetype comma = s.indexOf(u',');
  if (comma >= 0 && s.indexOf(u',', comma + 1) >= 0) return std::nullopt;
  qsizetype firstDot = s.indexOf(u'.');
  QChar decimalMark = u',';
  if (comma < 0 && firstDot >= 0 && s.lastIndexOf(u'.') == firstDot && s.size() - firstDot - 1 <= 4)
    decimalMark = u'.';

  QString intDigits, fracDigits;
  bool inFraction = false;
  bool sawThousands = false;
  for (qsizetype i = 0; i < s.size(); ++i) {
    QChar c = s[i];
    if (c == decimalMark) {
      inFraction = true;
    } else if (c == u'.' && !inFraction) {
      // thousands separator: 1-3 digits before the first, exactly 3 after each
      qsizetype group = 0;
      while (i + 1 + group < s.size() && s[i + 1 + group] >= u'0' && s[i + 1 + group] <= u'9') ++group;
      qsizetype end = i + 1 + group;
      bool groupEnds = end == s.size() || s[end] == u'.' || s[end] == decimalMark;
      if (intDigits.isEmpty() || group != 3 || !groupEnds) return std::nullopt;
      if (!sawThousands && intDigits.size() > 3) return std::nullopt;
      sawThousands = true;
    } else if (c >= u'0' && c <= u'9') {
      (inFraction ? fracDigits : intDigits).append(c);
    } else {
      return std::nullopt;
    }
  }
  if (intDigits.isEmpty() && fracDigits.isEmpty()) return std::nullopt;

  // Exact decimal to scaled integer; extra decimals round ties to even.
  int128 value = 0;
  for (QChar c : intDigits) {
    value = value * 10 + (c.unicode() - u'0');
    if (value > int128(kMax)) return std::nullopt;
  }
  int128 scaled = value * kScale;
  int64_t frac = 0;
  for (int i = 0; i < 4; ++i) frac = frac * 10 + (i < fracDigits.size() ? fracDigits[i].unicode() - u'0' : 0);
  scaled += frac;
  if (fracDigits.size() > 4) {
    int next = fracDigits[4].unicode() - u'0';
    bool tail = false;
    for (qsizetype i = 5; i < fracDigits.size(); ++i) tail = tail || fracDigits[i] != u'0';
    if (next > 5 || (next == 5 && (tail || frac % 2 != 0))) ++scaled;
  }
  if (negative) scaled = -scaled;
  if (scaled > int128(kMax) || scaled < int128(kMin)) return std::nullopt;
  return fromRaw(int64_t(scaled));
}

double Currency::toDouble() const {
  return double(raw_) / double(kScale);
}

long double Currency::toLongDouble() const {
  return (long double)raw_ / 10000.0L;
}

QString Currency::toString() const {
  // Written backwards into a stack buffer: grids and exports format every
  // amount of a result this way.
  uint64_t mag = raw_ < 0 ? uint64_t(0) - uint64_t(raw_) : uint64_t(raw_);
  char text[32];
  char* end = text + sizeof text;
  char* p = end;
  uint64_t frac = mag % kScale;
  if (frac != 0) {
    int digits = 4;
    while (frac % 10 == 0) {
      frac /= 10;
      --digits;
    }
    for (; digits > 0; --digits, frac /= 10) *--p = char('0' + frac % 10);
    *--p = ',';
  }
  uint64_t whole = mag / kScale;
  do {
    *--p = char('0' + whole % 10);
    whole /= 10;
  } while (whole != 0);
  if (raw_ < 0) *--p = '-';
  return QString::fromLatin1(p, qsizetype(end - p));
}

Currency Currency::rounded(int decimals, Rounding mode) const {
  if (decimals >= 4) return *this;
  if (decimals < 0) decimals = 0;
  int64_t unit = pow10(4 - decimals);
  int128 q = 0;
  switch (mode) {
    case Rounding::HalfEven:
      q = divideHalfEven(raw_, unit);
      break;
    case Rounding::HalfAwayFromZero: {
      int128 n = raw_;
      int128 a = (n < 0 ? -n : n) + unit / 2;
      q = a / unit;
      if (n < 0) q = -q;
      break;
    }
    case Rounding::Truncate:
      q = int128(raw_) / unit;
      break;
  }
  return fromRaw(checked(q * unit));
}

Currency operator+(Currency a, Currency b) {
  int64_t r;
  if (__builtin_add_overflow(a.raw_, b.raw_, &r)) overflow();
  return Currency::fromRaw(r);
}

Currency operator-(Currency a, Currency b) {
  int64_t r;
  if (__builtin_sub_overflow(a.raw_, b.raw_, &r)) overflow();
  return Currency::fromRaw(r);
}

Currency operator*(Currency a, Currency b) {
  return Currency::fromRaw(checked(divideHalfEven(int128(a.raw_) * b.raw_, Currency::kScale)));
}

Currency operator/(Currency a, Currency b) {
  if (b.raw_ == 0) throw EMathError(QStringLiteral("Division by zero"));
  return Currency::fromRaw(checked(divideHalfEven(int128(a.raw_) * Currency::kScale, b.raw_)));
}

}  // namespace kelpo::rtl
