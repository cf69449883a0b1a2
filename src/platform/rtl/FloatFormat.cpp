#include "platform/rtl/FloatFormat.h"

#include "platform/rtl/FormatSettings.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace kelpo::rtl {

namespace {

// A decimal value: 0.<digits> x 10^exponent, digits without leading or
// trailing zeros; no digits means zero.
struct Decimal {
  bool negative = false;
  std::string digits;
  int exponent = 0;

  bool isZero() const { return digits.empty(); }

  void normalize() {
    size_t lead = digits.find_first_not_of('0');
    if (lead == std::string::npos) {
      digits.clear();
      exponent = 0;
      return;
    }
    digits.erase(0, lead);
    exponent -= int(lead);
    digits.erase(digits.find_last_not_of('0') + 1);
  }

  // Keeps `keep` leading digits, half away from zero.
  void roundDigits(int keep) {
    if (keep >= int(digits.size())) return;
    if (keep < 0) {
      digits.clear();
      return normalize();
    }
    bool up = digits[size_t(keep)] >= '5';
    digits.resize(size_t(keep));
    if (up) {
      int i = keep - 1;
      while (i >= 0 && digits[size_t(i)] == '9') digits[size_t(i--)] = '0';
      if (i < 0) {
        digits.insert(digits.begin(), '1');
        ++exponent;
      } else {
        ++digits[size_t(i)];
      }
    }
    normalize();
  }

  void roundDecimals(int decimals) { roundDigits(exponent + decimals); }
};

Decimal fromDouble(double value) {
  Decimal d;
  d.negative = std::signbit(value) && value != 0;
  if (value == 0) return d;
  char buf[64];
  // 18 significant digits "d.ddd...e+XX"; the point is skipped whatever the C locale makes it
  std::snprintf(buf, sizeof buf, "%.17Le", (long double)std::fabs(value));
  std::string s(buf);
  size_t e = s.find('e');
  d.digits = s.substr(0, 1) + s.substr(2, e - 2);
  d.exponent = std::stoi(s.substr(e + 1)) + 1;
  d.normalize();
  return d;
}

Decimal fromCurrency(Currency value) {
  Decimal d;
  int64_t raw = value.raw();
  d.negative = raw < 0;
  uint64_t mag = raw < 0 ? uint64_t(0) - uint64_t(raw) : uint64_t(raw);
  d.digits = std::to_string(mag);
  d.exponent = int(d.digits.size()) - 4;
  d.normalize();
  return d;
}

QString digitsWithThousands(const std::string& intDigits, bool thousands) {
  QString out;
  const QChar sep = FormatSettings().ThousandSeparator;
  for (size_t i = 0; i < intDigits.size(); ++i) {
    out += QChar(intDigits[i]);
    size_t left = intDigits.size() - i - 1;
    if (thousands && left > 0 && left % 3 == 0) out += sep;
  }
  return out;
}

// Integral and fractional digits of a rounded decimal.
void splitParts(const Decimal& d, std::string& intPart, std::string& fracPart) {
  intPart.clear();
  fracPart.clear();
  if (d.isZero()) return;
  if (d.exponent > 0) {
    intPart = d.digits.substr(0, std::min(size_t(d.exponent), d.digits.size()));
    intPart.append(size_t(std::max(0, d.exponent - int(d.digits.size()))), '0');
    if (size_t(d.exponent) < d.digits.size()) fracPart = d.digits.substr(size_t(d.exponent));
  } else {
    fracPart = std::string(size_t(-d.exponent), '0') + d.digits;
  }
}

QString general(Decimal d, int precision) {
  if (precision < 1 || precision > 18) precision = 15;
  d.roundDigits(precision);
  if (d.isZero()) return QStringLiteral("0");
  QString out = d.negative ? QStringLiteral("-") : QString();
  const QChar dec = FormatSettings().DecimalSeparator;
  if (d.exponent > precision || d.exponent < -3) {
    out += QChar(d.digits[0]);
    if (d.digits.size() > 1) out += dec + QString::fromLatin1(d.digits.substr(1));
    return out + u'E' + QString::number(d.exponent - 1);
  }
  std::string ip, fp;
  splitParts(d, ip, fp);
  out += ip.empty() ? QStringLiteral("0") : QString::fromLatin1(ip);
  if (!fp.empty()) out += dec + QString::fromLatin1(fp);
  return out;
}

// ---- format patterns ----

std::vector<QStringView> splitSections(QStringView format) {
  std::vector<QStringView> sections;
  qsizetype start = 0;
  QChar quote;
  for (qsizetype i = 0; i < format.size(); ++i) {
    QChar c = format[i];
    if (!quote.isNull()) {
      if (c == quote) quote = QChar();
    } else if (c == u'\'' || c == u'"') {
      quote = c;
    } else if (c == u';') {
      sections.push_back(format.mid(start, i - start));
      start = i + 1;
      if (sections.size() == 2) break;
    }
  }
  sections.push_back(format.mid(start, sections.size() == 2 ? qsizetype(-1) : format.size() - start));
  if (sections.size() == 3) {
    // the zero section ends at a further separator, if any
    QStringView z = sections[2];
    qsizetype semi = -1;
    QChar q;
    for (qsizetype i = 0; i < z.size() && semi < 0; ++i) {
      if (!q.isNull()) {
        if (z[i] == q) q = QChar();
      } else if (z[i] == u'\'' || z[i] == u'"') {
        q = z[i];
      } else if (z[i] == u';') {
        semi = i;
      }
    }
    if (semi >= 0) sections[2] = z.left(semi);
  }
  return sections;
}

struct Layout {
  int digitCount = 0;     // '0' and '#' placeholders
  int decimalIndex = -1;  // placeholders before the decimal point
  int firstZero = -1;
  int lastZero = -1;
  bool thousands = false;
  bool scientific = false;

  int minInt() const { return firstZero >= 0 && firstZero < decimalIndex ? decimalIndex - firstZero : 0; }
  int minDecimals() const { return lastZero >= decimalIndex ? lastZero - decimalIndex + 1 : 0; }
  int maxDecimals() const { return digitCount - decimalIndex; }
};

bool isExponentAt(QStringView s, qsizetype i) {
  return (s[i] == u'E' || s[i] == u'e') && i + 1 < s.size() && (s[i + 1] == u'+' || s[i + 1] == u'-');
}

Layout scan(QStringView s) {
  Layout l;
  for (qsizetype i = 0; i < s.size(); ++i) {
    QChar c = s[i];
    if (c == u'\'' || c == u'"') {
      qsizetype end = s.indexOf(c, i + 1);
      i = end < 0 ? s.size() : end;
    } else if (c == u'0' || c == u'#') {
      if (c == u'0') {
        if (l.firstZero < 0) l.firstZero = l.digitCount;
        l.lastZero = l.digitCount;
      }
      ++l.digitCount;
    } else if (c == u'.') {
      if (l.decimalIndex < 0) l.decimalIndex = l.digitCount;
    } else if (c == u',') {
      l.thousands = true;
    } else if (isExponentAt(s, i)) {
      l.scientific = true;
      i += 1;
      while (i + 1 < s.size() && s[i + 1] == u'0') ++i;
    }
  }
  if (l.decimalIndex < 0) l.decimalIndex = l.digitCount;
  return l;
}

QString apply(QStringView s, const Layout& l, const Decimal& d, bool minus) {
  std::string ip, fp;
  int exponent = 0;
  if (l.scientific) {
    if (!d.isZero()) exponent = d.exponent - l.decimalIndex;
    std::string all = d.digits;
    all.resize(size_t(std::max(l.digitCount, int(all.size()))), '0');
    ip = all.substr(0, size_t(l.decimalIndex));
    fp = all.substr(size_t(l.decimalIndex));
    fp.erase(std::min(fp.size(), size_t(l.maxDecimals())));
  } else {
    splitParts(d, ip, fp);
  }
  while (int(fp.size()) > l.minDecimals() && !fp.empty() && fp.back() == '0') fp.pop_back();
  if (int(fp.size()) < l.minDecimals()) fp.append(size_t(l.minDecimals() - int(fp.size())), '0');
  if (!l.scientific) {
    size_t lead = ip.find_first_not_of('0');
    ip = lead == std::string::npos ? std::string() : ip.substr(lead);
    if (int(ip.size()) < l.minInt()) ip.insert(0, size_t(l.minInt() - int(ip.size())), '0');
  }

  const auto& fs = FormatSettings();
  QString out = minus ? QStringLiteral("-") : QString();
  int placeholder = 0;
  bool decimalDone = false;
  const int excess = int(ip.size()) - l.decimalIndex;
  auto emitInt = [&](int index) {
    out += QChar(ip[size_t(index)]);
    int left = int(ip.size()) - index - 1;
    if (l.thousands && left > 0 && left % 3 == 0) out += fs.ThousandSeparator;
  };
  for (qsizetype i = 0; i < s.size(); ++i) {
    QChar c = s[i];
    if (c == u'\'' || c == u'"') {
      qsizetype end = s.indexOf(c, i + 1);
      if (end < 0) end = s.size();
      out += s.mid(i + 1, end - i - 1);
      i = end;
    } else if (c == u'0' || c == u'#') {
      if (placeholder < l.decimalIndex) {
        if (placeholder == 0)
          for (int k = 0; k < excess; ++k) emitInt(k);
        int index = excess + placeholder;
        if (index >= 0) emitInt(index);
      } else {
        int k = placeholder - l.decimalIndex;
        if (k < int(fp.size())) out += QChar(fp[size_t(k)]);
      }
      ++placeholder;
    } else if (c == u'.') {
      if (!decimalDone && !fp.empty()) out += fs.DecimalSeparator;
      decimalDone = true;
    } else if (c == u',') {
      // thousands flag only
    } else if (isExponentAt(s, i)) {
      int width = 0;
      qsizetype j = i + 2;
      while (j < s.size() && s[j] == u'0') ++width, ++j;
      out += c;
      if (exponent < 0)
        out += u'-';
      else if (s[i + 1] == u'+')
        out += u'+';
      out += QStringLiteral("%1").arg(std::abs(exponent), std::min(width, 4), 10, QLatin1Char('0'));
      i = j - 1;
    } else {
      out += c;
    }
  }
  return out;
}

QString formatDecimal(QStringView format, Decimal value) {
  if (format.isEmpty()) return general(value, 15);
  auto sections = splitSections(format);
  auto section = [&](size_t i) { return i < sections.size() ? sections[i] : QStringView(); };

  size_t index = value.isZero() ? 2 : (value.negative ? 1 : 0);
  if (section(index).isEmpty()) index = 0;
  Layout layout = scan(section(index));
  Decimal rounded = value;
  if (layout.scientific)
    rounded.roundDigits(std::clamp(layout.digitCount, 1, 18));
  else
    rounded.roundDecimals(layout.maxDecimals());
  if (!layout.scientific && rounded.exponent > 18) return general(value, 15);
  if (rounded.isZero() && index != 2) {
    index = section(2).isEmpty() ? 0 : 2;
    layout = scan(section(index));
  }
  bool minus = value.negative && index == 0 && !rounded.isZero();
  return apply(section(index), layout, rounded, minus);
}

QString withCurrency(QString number, bool negative) {
  const auto& fs = FormatSettings();
  const QString& cs = fs.CurrencyString;
  if (!negative) {
    switch (fs.CurrencyFormat) {
      case 1:
        return number + cs;
      case 2:
        return cs + u' ' + number;
      case 3:
        return number + u' ' + cs;
      default:
        return cs + number;
    }
  }
  switch (fs.NegCurrFormat) {
    case 0:
      return u'(' + cs + number + u')';
    case 2:
      return cs + u'-' + number;
    case 3:
      return cs + number + u'-';
    case 4:
      return u'(' + number + cs + u')';
    case 5:
      return u'-' + number + cs;
    case 6:
      return number + u'-' + cs;
    case 7:
      return number + cs + u'-';
    case 8:
      return u'-' + number + u' ' + cs;
    case 9:
      return u'-' + cs + u' ' + number;
    case 10:
      return number + u' ' + cs + u'-';
    case 11:
      return cs + u' ' + number + u'-';
    case 12:
      return cs + u' ' + u'-' + number;
    case 13:
      return number + u'-' + u' ' + cs;
    case 14:
      return u'(' + cs + u' ' + number + u')';
    case 15:
      return u'(' + number + u' ' + cs + u')';
    default:
      return u'-' + cs + number;
  }
}

QString formatF(Decimal d, TFloatFormat format, int precision, int digits) {
  if (format == TFloatFormat::ffGeneral) return general(d, precision);
  digits = std::clamp(digits, 0, 18);
  d.roundDecimals(digits);
  std::string ip, fp;
  splitParts(d, ip, fp);
  if (ip.empty()) ip = "0";
  fp.resize(size_t(digits), '0');
  QString number = digitsWithThousands(ip, format != TFloatFormat::ffFixed);
  if (digits > 0) number += FormatSettings().DecimalSeparator + QString::fromLatin1(fp);
  bool negative = d.negative && !d.isZero();
  if (format == TFloatFormat::ffCurrency) return withCurrency(number, negative);
  return negative ? u'-' + number : number;
}

QString special(double value) {
  if (std::isnan(value)) return QStringLiteral("NAN");
  return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

}  // namespace

QString FormatFloat(QStringView format, double value) {
  if (!std::isfinite(value)) return special(value);
  return formatDecimal(format, fromDouble(value));
}

QString FormatCurr(QStringView format, Currency value) {
  return formatDecimal(format, fromCurrency(value));
}

QString FloatToStr(double value) {
  if (!std::isfinite(value)) return special(value);
  return general(fromDouble(value), 15);
}

QString CurrToStr(Currency value) {
  return value.toString();
}

QString FloatToStrF(double value, TFloatFormat format, int precision, int digits) {
  if (!std::isfinite(value)) return special(value);
  return formatF(fromDouble(value), format, precision, digits);
}

QString CurrToStrF(Currency value, TFloatFormat format, int digits) {
  return formatF(fromCurrency(value), format, 18, digits);
}

}  // namespace kelpo::rtl
