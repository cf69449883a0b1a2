#include "platform/rtl/StrConvert.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/FormatSettings.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

namespace kelpo::rtl {

namespace {

bool isBlank(QChar c) {
  return c.unicode() <= u' ';
}

QStringView trimmed(QStringView s) {
  qsizetype b = 0, e = s.size();
  while (b < e && isBlank(s[b])) ++b;
  while (e > b && isBlank(s[e - 1])) --e;
  return s.mid(b, e - b);
}

[[noreturn]] void invalid(QStringView text, const char* what) {
  throw EConvertError(QStringLiteral("'%1' is not a valid %2").arg(text.toString(), QLatin1String(what)));
}

// Whole numbers of a date or time text, split at `sep`.
std::optional<std::vector<int>> numbers(QStringView text, QChar sep, int maxCount) {
  std::vector<int> out;
  for (QStringView part : text.split(sep)) {
    part = trimmed(part);
    if (part.isEmpty() || part.size() > 4 || int(out.size()) == maxCount) return std::nullopt;
    int v = 0;
    for (QChar c : part) {
      if (c < u'0' || c > u'9') return std::nullopt;
      v = v * 10 + (c.unicode() - u'0');
    }
    out.push_back(v);
  }
  return out;
}

std::optional<TDateTime> parseDate(QStringView text) {
  const auto& fs = FormatSettings();
  auto n = numbers(trimmed(text), fs.DateSeparator, 3);
  if (!n || n->size() < 2) return std::nullopt;
  int currentYear, m, d;
  DecodeDate(Date(), currentYear, m, d);
  int year = currentYear;
  if (n->size() == 3) {
    year = (*n)[2];
    QStringView yearText = trimmed(trimmed(text).split(fs.DateSeparator).back());
    if (yearText.size() <= 2) {
      int base = currentYear - fs.TwoDigitYearCenturyWindow;
      year += base / 100 * 100;
      if (fs.TwoDigitYearCenturyWindow > 0 && year < base) year += 100;
    }
  }
  TDateTime out;
  if (!TryEncodeDate(year, (*n)[1], (*n)[0], out)) return std::nullopt;
  return out;
}

std::optional<TDateTime> parseTime(QStringView text) {
  text = trimmed(text);
  int ms = 0;
  qsizetype dot = text.indexOf(u'.');
  if (dot >= 0) {
    QStringView frac = text.mid(dot + 1);
    if (frac.isEmpty() || frac.size() > 3) return std::nullopt;
    for (QChar c : frac) {
      if (c < u'0' || c > u'9') return std::nullopt;
      ms = ms * 10 + (c.unicode() - u'0');
    }
    for (qsizetype i = frac.size(); i < 3; ++i) ms *= 10;
    text = text.left(dot);
  }
  auto n = numbers(text, FormatSettings().TimeSeparator, 3);
  if (!n || n->size() < 2) return std::nullopt;
  int h = (*n)[0], mi = (*n)[1], s = n->size() > 2 ? (*n)[2] : 0;
  if (h > 23 || mi > 59 || s > 59) return std::nullopt;
  return EncodeTime(h, mi, s, ms);
}

std::optional<TDateTime> parseDateTime(QStringView text) {
  text = trimmed(text);
  if (!text.contains(FormatSettings().DateSeparator)) return parseTime(text);
  qsizetype space = text.indexOf(u' ');
  if (space < 0) return parseDate(text);
  auto date = parseDate(text.left(space));
  auto time = parseTime(text.mid(space + 1));
  if (!date || !time) return std::nullopt;
  return *date < kNoDate ? *date - time->dayNumber() : *date + time->dayNumber();
}

}  // namespace

bool TryStrToInt64(QStringView text, int64_t& out) {
  QStringView s = trimmed(text);
  bool negative = false;
  if (!s.isEmpty() && (s[0] == u'-' || s[0] == u'+')) {
    negative = s[0] == u'-';
    s = s.mid(1);
  }
  int base = 10;
  if (s.startsWith(u'$')) {
    base = 16;
    s = s.mid(1);
  } else if (s.startsWith(u"0x", Qt::CaseInsensitive)) {
    base = 16;
    s = s.mid(2);
  }
  if (s.isEmpty()) return false;
  unsigned __int128 v = 0;
  for (QChar c : s) {
    int digit = c >= u'0' && c <= u'9'                                     ? c.unicode() - u'0'
                : base == 16 && c.toLower() >= u'a' && c.toLower() <= u'f' ? c.toLower().unicode() - u'a' + 10
                                                                           : -1;
    if (digit < 0) return false;
    v = v * base + unsigned(digit);
    if (v > (unsigned __int128)(std::numeric_limits<int64_t>::max()) + 1) return false;
  }
  if (!negative && v > (unsigned __int128)std::numeric_limits<int64_t>::max()) return false;
  out = negative ? int64_t(-v) : int64_t(v);
  return true;
}

int64_t StrToInt64(QStringView text) {
  int64_t v;
  if (!TryStrToInt64(text, v)) invalid(text, "integer value");
  return v;
}

static bool tryStrToInt32(QStringView text, int& out) {
  int64_t v;
  if (!TryStrToInt64(text, v) || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
    return false;
  out = int(v);
  return true;
}

int StrToInt(QStringView text) {
  int v;
  if (!tryStrToInt32(text, v)) invalid(text, "integer value");
  return v;
}

int StrToIntDef(QStringView text, int defaultValue) {
  int v;
  return tryStrToInt32(text, v) ? v : defaultValue;
}

bool TryStrToFloat(QStringView text, double& out) {
  QStringView s = trimmed(text);
  const QChar dec = FormatSettings().DecimalSeparator;
  std::string ascii;
  bool digits = false, seenDecimal = false, seenExp = false;
  for (qsizetype i = 0; i < s.size(); ++i) {
    QChar c = s[i];
    if (c >= u'0' && c <= u'9') {
      digits = true;
      ascii += char(c.unicode());
    } else if (c == dec && !seenDecimal && !seenExp) {
      seenDecimal = true;
      ascii += '.';
    } else if ((c == u'e' || c == u'E') && digits && !seenExp) {
      seenExp = true;
      ascii += 'e';
      if (i + 1 < s.size() && (s[i + 1] == u'+' || s[i + 1] == u'-')) ascii += char(s[++i].unicode());
      if (i + 1 >= s.size()) return false;
    } else if ((c == u'-' || c == u'+') && i == 0) {
      ascii += char(c.unicode());
    } else {
      return false;
    }
  }
  if (!digits) return false;
  // from_chars ignores the C locale, which QCoreApplication sets from the machine
  const char* first = ascii.c_str() + (ascii[0] == '+' ? 1 : 0);
  double v = 0;
  auto [end, ec] = std::from_chars(first, ascii.c_str() + ascii.size(), v);
  if (ec != std::errc() || end != ascii.c_str() + ascii.size() || !std::isfinite(v)) return false;
  out = v;
  return true;
}

double StrToFloat(QStringView text) {
  double v;
  if (!TryStrToFloat(text, v)) invalid(text, "floating point value");
  return v;
}

Currency StrToCurr(QStringView text) {
  auto v = Currency::fromString(text);
  if (!v) invalid(text, "floating point value");
  return *v;
}

TDateTime StrToDate(QStringView text) {
  auto v = parseDate(text);
  if (!v) invalid(text, "date");
  return *v;
}

TDateTime StrToTime(QStringView text) {
  auto v = parseTime(text);
  if (!v) invalid(text, "time");
  return *v;
}

bool TryStrToDateTime(QStringView text, TDateTime& out) {
  auto v = parseDateTime(text);
  if (!v) return false;
  out = *v;
  return true;
}

TDateTime StrToDateTime(QStringView text) {
  auto v = parseDateTime(text);
  if (!v) invalid(text, "date and time");
  return *v;
}

}  // namespace kelpo::rtl
