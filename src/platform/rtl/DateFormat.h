// Dates and times to text with the program's format settings.
#pragma once

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringView>

namespace kelpo::rtl {

// Pattern letters, in any case: d dd ddd dddd ddddd (short date) dddddd
// (long date), m mm mmm mmmm (minutes when right after h or hh), yy yyyy,
// h hh, n nn, s ss, z zzz, am/pm a/p ampm (12-hour clock), c (short date
// and long time when there is a time), t tt (short and long time), '/' and
// ':' the separators, '...' and "..." literal text.
QString FormatDateTime(QStringView format, TDateTime value);

QString DateToStr(TDateTime value);      // "01/01/2024"
QString TimeToStr(TDateTime value);      // long time format
QString DateTimeToStr(TDateTime value);  // date, and the long time when not midnight

}  // namespace kelpo::rtl
