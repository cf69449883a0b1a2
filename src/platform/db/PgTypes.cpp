#include "platform/db/PgTypes.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace kelpo::db::pg {

using rtl::Variant;

namespace {

constexpr int kVarHeader = 4;           // type modifiers of text and numeric carry it
constexpr int64_t kDaysTo1970 = 25569;  // from 30/12/1899 to 01/01/1970

// Reads unsigned digits at p (at most maxDigits); returns the count read.
int readDigits(const char*& p, const char* end, int64_t& value, int maxDigits = 18) {
  value = 0;
  int count = 0;
  while (p < end && count < maxDigits && *p >= '0' && *p <= '9') {
    value = value * 10 + (*p++ - '0');
    ++count;
  }
  return count;
}

bool endsWithBC(const char* text, int length) {
  return length >= 3 && std::memcmp(text + length - 3, " BC", 3) == 0;
}

// "hh:mm:ss[.ffffff]" to milliseconds, rounded to the nearest one.
int64_t readTimeOfDay(const char*& p, const char* end) {
  int64_t h = 0, m = 0, s = 0;
  readDigits(p, end, h);
  if (p < end && *p == ':') ++p;
  readDigits(p, end, m);
  if (p < end && *p == ':') ++p;
  readDigits(p, end, s);
  int64_t micros = 0;
  if (p < end && *p == '.') {
    ++p;
    int64_t fraction = 0;
    int digits = readDigits(p, end, fraction, 6);
    while (p < end && *p >= '0' && *p <= '9') ++p;
    for (; digits < 6; ++digits) fraction *= 10;
    micros = fraction;
  }
  return ((h * 60 + m) * 60 + s) * 1000 + (micros + 500) / 1000;
}

// "yyyy-mm-dd[ hh:mm:ss.ffffff][+zz][ BC]"; the zone, if any, is dropped:
// the wall-clock time of the session is what the program works with.
Variant decodeTimestamp(const char* text, int length, bool withTime) {
  if (length > 0 && (text[0] == 'i' || text[0] == '-')) return Variant();  // +/-infinity has no day number
  const char* p = text;
  const char* end = text + length;
  int64_t y = 0, m = 0, d = 0;
  readDigits(p, end, y);
  if (p < end && *p == '-') ++p;
  readDigits(p, end, m);
  if (p < end && *p == '-') ++p;
  readDigits(p, end, d);
  if (endsWithBC(text, length)) y = 1 - y;
  int64_t ms = 0;
  if (withTime && p < end && *p == ' ') {
    ++p;
    ms = readTimeOfDay(p, end);
  }
  int64_t day = rtl::daysFromCivil(y, unsigned(m), unsigned(d)) + kDaysTo1970;
  return Variant::fromDateTime(composeDateTime(day, ms));
}

// Interval in the "postgres" style: "[n year[s]] [n mon[s]] [n day[s]] [-]hh:mm:ss[.f]",
// as a duration in days counted from day 0.
Variant decodeInterval(const char* text, int length) {
  const char* p = text;
  const char* end = text + length;
  int64_t ms = 0;
  double days = 0;
  while (p < end) {
    while (p < end && *p == ' ') ++p;
    if (p >= end) break;
    const char* start = p;
    bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    int64_t number = 0;
    readDigits(p, end, number);
    if (p < end && *p == ':') {
      p = start + (negative || *start == '+' ? 1 : 0);
      int64_t t = readTimeOfDay(p, end);
      ms += negative ? -t : t;
      continue;
    }
    if (negative) number = -number;
    while (p < end && *p == ' ') ++p;
    const char* unit = p;
    while (p < end && *p != ' ') ++p;
    if (unit < end && *unit == 'y')
      days += double(number) * 365.25;
    else if (unit < end && *unit == 'm')
      days += double(number) * 30;
    else
      days += double(number);
  }
  return Variant::fromDateTime(rtl::TDateTime(days + double(ms) / double(rtl::kMsPerDay)));
}

Variant decodeNumeric(const char* text, int length) {
  const char* p = text;
  const char* end = text + length;
  bool negative = p < end && *p == '-';
  if (negative) ++p;
  int64_t whole = 0;
  int wholeDigits = readDigits(p, end, whole, 18);
  constexpr int64_t kMaxWhole = (std::numeric_limits<int64_t>::max() - 9999) / rtl::Currency::kScale;
  bool fits = !(p < end && *p >= '0' && *p <= '9') && whole <= kMaxWhole;
  int64_t fraction = 0;
  int fractionDigits = 0;
  if (fits && p < end && *p == '.') {
    ++p;
    fractionDigits = readDigits(p, end, fraction, 4);
    while (p < end && *p == '0') ++p;  // trailing zeros beyond the 4th decimal change nothing
  }
  if (fits && p == end && (wholeDigits > 0 || fractionDigits > 0)) {
    for (int i = fractionDigits; i < 4; ++i) fraction *= 10;
    int64_t raw = whole * rtl::Currency::kScale + fraction;
    return Variant(rtl::Currency::fromRaw(negative ? -raw : raw));
  }
  // Too many decimals, too large, NaN or infinite: as the closest double.
  double value = 0;
  const char* start = text;
  if (length >= 3 && (text[0] == 'N' || text[0] == 'I' || text[1] == 'I')) {
    if (text[0] == 'N') return Variant(std::numeric_limits<double>::quiet_NaN());
    return Variant(text[0] == '-' ? -HUGE_VAL : HUGE_VAL);
  }
  std::from_chars(start, end, value);
  return Variant(value);
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 0;
}

}  // namespace

rtl::TDateTime composeDateTime(int64_t day, int64_t msOfDay) {
  day += msOfDay / rtl::kMsPerDay;
  msOfDay %= rtl::kMsPerDay;
  const double fraction = double(msOfDay) / double(rtl::kMsPerDay);
  // Before day 0 the fraction still counts forward from midnight.
  return rtl::TDateTime(day >= 0 ? double(day) + fraction : double(day) - fraction);
}

ColumnType columnType(unsigned typeOid, int typeModifier, unsigned dateOid) {
  using T = Variant::Type;
  ColumnType c;
  switch (typeOid) {
    case kInt2:
    case kInt4:
    case kInt8:
    case kOid:
      c.decoder = Decoder::Integer;
      c.type = T::Integer;
      break;
    case kFloat4:
    case kFloat8:
      c.decoder = Decoder::Float;
      c.type = T::Float;
      break;
    case kNumeric:
      c.decoder = Decoder::Numeric;
      c.type = T::Currency;
      // A column keeps one type, chosen from its declared precision and
      // scale: money when every value fits, whole numbers exactly (as text
      // beyond 64 bits), floating point for the rest. Undeclared numeric
      // (sums, expressions) is settled over the whole result (settleNumeric).
      if (typeModifier >= kVarHeader) {
        const int mod = typeModifier - kVarHeader;
        c.precision = (mod >> 16) & 0xffff;
        c.scale = ((mod & 0x7ff) ^ 1024) - 1024;
        if (c.scale > 4 || c.scale < 0) {
          c.decoder = Decoder::Float;
          c.type = T::Float;
        } else if (c.precision - c.scale <= 14) {
          // money, as set above
        } else if (c.scale == 0 && c.precision <= 18) {
          c.decoder = Decoder::Integer;
          c.type = T::Integer;
        } else if (c.scale == 0) {
          c.decoder = Decoder::Text;
          c.type = T::String;
        } else {
          c.decoder = Decoder::Float;
          c.type = T::Float;
        }
      }
      break;
    case kBool:
      c.decoder = Decoder::Boolean;
      c.type = T::Boolean;
      break;
    case kDate:
      c.decoder = Decoder::Date;
      c.type = T::DateTime;
      break;
    case kTimestamp:
    case kTimestampTz:
      c.decoder = Decoder::Timestamp;
      c.type = T::DateTime;
      break;
    case kTime:
    case kTimeTz:
      c.decoder = Decoder::Time;
      c.type = T::DateTime;
      break;
    case kInterval:
      c.decoder = Decoder::Interval;
      c.type = T::DateTime;
      break;
    case kBytea:
      c.decoder = Decoder::Bytea;
      c.type = T::Blob;
      break;
    case kBpchar:
    case kVarchar:
      if (typeModifier >= kVarHeader) c.size = typeModifier - kVarHeader;
      break;
    default:
      if (dateOid != 0 && typeOid == dateOid) {
        c.decoder = Decoder::Timestamp;
        c.type = T::DateTime;
      }
      break;
  }
  return c;
}

Variant decodeCell(Decoder decoder, const char* text, int length) {
  switch (decoder) {
    case Decoder::Text:
      return Variant(QString::fromUtf8(text, length));
    case Decoder::Integer: {
      int64_t value = 0;
      std::from_chars(text, text + length, value);
      return Variant(value);
    }
    case Decoder::Float: {
      double value = 0;
      auto [ptr, ec] = std::from_chars(text, text + length, value);
      if (ec == std::errc::result_out_of_range) value = text[0] == '-' ? -HUGE_VAL : HUGE_VAL;
      if (ptr != text + length && length >= 3) {  // "Infinity", "-Infinity", "NaN"
        if (text[0] == 'N')
          value = std::numeric_limits<double>::quiet_NaN();
        else
          value = text[0] == '-' ? -HUGE_VAL : HUGE_VAL;
      }
      return Variant(value);
    }
    case Decoder::Numeric:
      return decodeNumeric(text, length);
    case Decoder::Boolean:
      return Variant(length > 0 && text[0] == 't');
    case Decoder::Date:
      return decodeTimestamp(text, length, false);
    case Decoder::Timestamp:
      return decodeTimestamp(text, length, true);
    case Decoder::Time: {
      const char* p = text;
      int64_t ms = readTimeOfDay(p, text + length);
      return Variant::fromDateTime(rtl::TDateTime(double(ms) / double(rtl::kMsPerDay)));
    }
    case Decoder::Interval:
      return decodeInterval(text, length);
    case Decoder::Bytea: {
      if (length < 2 || text[0] != '\\' || text[1] != 'x') return Variant(QByteArray(text, length));
      QByteArray bytes((length - 2) / 2, Qt::Uninitialized);
      char* out = bytes.data();
      for (int i = 2; i + 1 < length; i += 2) *out++ = char(hexValue(text[i]) << 4 | hexValue(text[i + 1]));
      return Variant(bytes);
    }
  }
  return Variant();
}

void appendInt64(QByteArray& out, int64_t value) {
  char buffer[24];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, end - buffer);
}

void appendCurrency(QByteArray& out, rtl::Currency value) {
  const int64_t raw = value.raw();
  const uint64_t magnitude = raw < 0 ? uint64_t(0) - uint64_t(raw) : uint64_t(raw);
  if (raw < 0) out.append('-');
  char buffer[24];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, magnitude / 10000);
  out.append(buffer, end - buffer);
  unsigned fraction = unsigned(magnitude % 10000);
  if (fraction == 0) return;
  char digits[5] = {'.', char('0' + fraction / 1000), char('0' + fraction / 100 % 10),
                    char('0' + fraction / 10 % 10), char('0' + fraction % 10)};
  int used = 5;
  while (digits[used - 1] == '0') --used;
  out.append(digits, used);
}

void appendDouble(QByteArray& out, double value) {
  if (std::isnan(value)) {
    out.append("NaN");
    return;
  }
  if (std::isinf(value)) {
    out.append(value < 0 ? "-Infinity" : "Infinity");
    return;
  }
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, end - buffer);
}

void appendTimestamp(QByteArray& out, rtl::TDateTime date) {
  // The integral part is the day; the fraction, in absolute value, the time.
  const double value = date.dayNumber();
  double whole = std::trunc(value);
  int64_t day = int64_t(whole);
  int64_t ms = std::llround(std::fabs(value - whole) * double(rtl::kMsPerDay));
  if (ms >= rtl::kMsPerDay) {
    ms -= rtl::kMsPerDay;
    ++day;
  }
  int64_t y = 0;
  unsigned m = 0, d = 0;
  rtl::civilFromDays(day - kDaysTo1970, y, m, d);
  const bool bc = y <= 0;
  const int64_t year = bc ? 1 - y : y;
  char buffer[48];
  int n = std::snprintf(buffer, sizeof buffer, "%04lld-%02u-%02u %02d:%02d:%02d.%03d%s", (long long)year, m,
                        d, int(ms / 3600000), int(ms / 60000 % 60), int(ms / 1000 % 60), int(ms % 1000),
                        bc ? " BC" : "");
  out.append(buffer, n);
}

void appendByteaHex(QByteArray& out, const QByteArray& bytes) {
  out.append("\\x");
  out.append(bytes.toHex());
}

QByteArray arrayLiteral(const std::vector<Variant>& values) {
  using T = Variant::Type;
  QByteArray out;
  out.reserve(int(values.size()) * 8 + 2);
  out.append('{');
  bool first = true;
  for (const Variant& v : values) {
    if (!first) out.append(',');
    first = false;
    const T type = v.type();
    if (type == T::Null || (type == T::String && v.toString().isEmpty())) {
      out.append("NULL");
      continue;
    }
    QByteArray element;
    switch (type) {
      case T::Boolean:
        element = v.toBool() ? "t" : "f";
        break;
      case T::Integer:
        appendInt64(element, v.toInt64());
        break;
      case T::Float:
        appendDouble(element, v.toDouble());
        break;
      case T::Currency:
        appendCurrency(element, v.toCurrency());
        break;
      case T::DateTime:
        appendTimestamp(element, v.toDateTime());
        break;
      case T::Blob:
        appendByteaHex(element, v.toBlob());
        break;
      default:
        element = v.toString().toUtf8();
        break;
    }
    // Quoted always, so blanks, commas, braces and the word NULL stay text.
    out.append('"');
    for (char c : element) {
      if (c == '"' || c == '\\') out.append('\\');
      out.append(c);
    }
    out.append('"');
  }
  out.append('}');
  return out;
}

}  // namespace kelpo::db::pg
