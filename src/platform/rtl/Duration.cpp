#include "platform/rtl/Duration.h"

#include "platform/rtl/Exception.h"

#include <QRegularExpression>

namespace kelpo::rtl {

bool TryStrToDuration(QStringView text, TDateTime& out) {
  static const QRegularExpression form(QStringLiteral(R"(^\s*(-?)(\d{1,9}):([0-5]\d)(?::([0-5]\d))?\s*$)"));
  const QRegularExpressionMatch m = form.match(text);
  if (!m.hasMatch()) return false;
  const int64_t ms =
      ((m.captured(2).toLongLong() * 60 + m.captured(3).toInt()) * 60 + m.captured(4).toInt()) * 1000;
  out = FromMilliseconds(m.captured(1).isEmpty() ? ms : -ms);
  return true;
}

TDateTime StrToDuration(QStringView text) {
  TDateTime out;
  if (!TryStrToDuration(text, out))
    throw EConvertError(QStringLiteral("'%1' não é uma duração válida (h:mm)").arg(text.toString()));
  return out;
}

int64_t DurationMinutes(TDateTime value) {
  return ToMilliseconds(value) / 60'000;
}

QString DurationToStr(TDateTime value) {
  const int64_t minutes = DurationMinutes(value);
  const int64_t whole = minutes < 0 ? -minutes : minutes;
  return QStringLiteral("%1%2:%3")
      .arg(minutes < 0 ? QStringLiteral("-") : QString())
      .arg(whole / 60)
      .arg(whole % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace kelpo::rtl
