#include "platform/rtl/DateFormat.h"

#include "platform/rtl/FormatSettings.h"

namespace kelpo::rtl {

namespace {

struct Parts {
  int year, month, day, hour, minute, second, ms, dayOfWeek;  // dayOfWeek 0 = Sunday
};

Parts decode(TDateTime value) {
  Parts p{};
  DecodeDate(value, p.year, p.month, p.day);
  DecodeTime(value, p.hour, p.minute, p.second, p.ms);
  p.dayOfWeek = QDate(p.year, p.month, p.day).dayOfWeek() % 7;
  return p;
}

QString pad(int value, int width) {
  return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

bool startsWithCi(QStringView s, qsizetype at, QStringView what) {
  return s.mid(at).startsWith(what, Qt::CaseInsensitive);
}

// Whether an am/pm marker appears from `at` on: the hour then counts to 12.
bool twelveHourAhead(QStringView f, qsizetype at) {
  for (qsizetype i = at; i < f.size(); ++i) {
    QChar c = f[i];
    if (c == u'\'' || c == u'"') {
      qsizetype end = f.indexOf(c, i + 1);
      if (end < 0) return false;
      i = end;
    } else if (startsWithCi(f, i, u"am/pm") || startsWithCi(f, i, u"a/p") || startsWithCi(f, i, u"ampm")) {
      return true;
    }
  }
  return false;
}

class Formatter {
 public:
  explicit Formatter(TDateTime value) : p_(decode(value)) {}

  void append(QStringView f, int depth = 0) {
    const auto& fs = FormatSettings();
    QChar lastToken;
    for (qsizetype i = 0; i < f.size();) {
      QChar c = f[i];
      if (c == u'\'' || c == u'"') {
        qsizetype end = f.indexOf(c, i + 1);
        if (end < 0) end = f.size();
        out_ += f.mid(i + 1, end - i - 1);
        i = end + 1;
        continue;
      }
      if (startsWithCi(f, i, u"am/pm")) {
        bool pm = p_.hour >= 12;
        QStringView src = f.mid(i + (pm ? 3 : 0), 2);
        out_ += src;
        i += 5;
        continue;
      }
      if (startsWithCi(f, i, u"a/p")) {
        out_ += f[i + (p_.hour >= 12 ? 2 : 0)];
        i += 3;
        continue;
      }
      if (startsWithCi(f, i, u"ampm")) {
        out_ += p_.hour >= 12 ? fs.TimePMString : fs.TimeAMString;
        i += 4;
        continue;
      }
      qsizetype count = 1;
      while (i + count < f.size() && f[i + count] == c) ++count;
      QChar token = c.toUpper();
      if (token == u'M' && lastToken == u'H') token = u'N';
      if (token >= u'A' && token <= u'Z') lastToken = token;
      switch (token.unicode()) {
        case u'Y':
          out_ += count <= 2 ? pad(p_.year % 100, 2) : pad(p_.year, 4);
          break;
        case u'M':
          if (count <= 2)
            out_ += pad(p_.month, int(count));
          else
            out_ += count == 3 ? fs.ShortMonthNames[p_.month - 1] : fs.LongMonthNames[p_.month - 1];
          break;
        case u'D':
          if (count <= 2)
            out_ += pad(p_.day, int(count));
          else if (count == 3)
            out_ += fs.ShortDayNames[p_.dayOfWeek];
          else if (count == 4)
            out_ += fs.LongDayNames[p_.dayOfWeek];
          else if (depth == 0)
            append(count == 5 ? fs.ShortDateFormat : fs.LongDateFormat, depth + 1);
          break;
        case u'H': {
          int h = p_.hour;
          if (twelveHourAhead(f, i + count)) {
            h %= 12;
            if (h == 0) h = 12;
          }
          out_ += pad(h, count >= 2 ? 2 : 1);
          break;
        }
        case u'N':
          out_ += pad(p_.minute, count >= 2 ? 2 : 1);
          break;
        case u'S':
          out_ += pad(p_.second, count >= 2 ? 2 : 1);
          break;
        case u'Z':
          out_ += pad(p_.ms, count >= 3 ? 3 : 1);
          break;
        case u'T':
          if (depth == 0) append(count == 1 ? fs.ShortTimeFormat : fs.LongTimeFormat, depth + 1);
          break;
        case u'C':
          if (depth == 0) {
            append(fs.ShortDateFormat, depth + 1);
            if (p_.hour || p_.minute || p_.second || p_.ms) {
              out_ += u' ';
              append(fs.LongTimeFormat, depth + 1);
            }
          }
          break;
        case u'/':
          out_ += QString(qsizetype(count), fs.DateSeparator);
          break;
        case u':':
          out_ += QString(qsizetype(count), fs.TimeSeparator);
          break;
        default:
          out_ += f.mid(i, count);
      }
      i += count;
    }
  }

  QString result() const { return out_; }

 private:
  Parts p_;
  QString out_;
};

}  // namespace

QString FormatDateTime(QStringView format, TDateTime value) {
  Formatter f(value);
  f.append(format.isEmpty() ? QStringView(u"c") : format);
  return f.result();
}

QString DateToStr(TDateTime value) {
  return FormatDateTime(FormatSettings().ShortDateFormat, value);
}

QString TimeToStr(TDateTime value) {
  return FormatDateTime(FormatSettings().LongTimeFormat, value);
}

QString DateTimeToStr(TDateTime value) {
  return FormatDateTime(u"c", value);
}

}  // namespace kelpo::rtl
