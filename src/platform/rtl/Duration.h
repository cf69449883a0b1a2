// Durations kept as day numbers counted in full from day 0, whole days included: "26:30" is
// one day and 2 h 30 min (day number 1.104166...), not 2:30 of the next day. They are computed
// in whole milliseconds (ToMilliseconds / FromMilliseconds) and never go through a time of day.
// The stored code has the same rules in kelpo_duracao, kelpo_duracao_texto and
// kelpo_duracao_minutos.
#pragma once

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringView>

namespace kelpo::rtl {

// "h:mm" or "h:mm:ss", hours without limit, an optional leading "-"; EConvertError otherwise.
TDateTime StrToDuration(QStringView text);
bool TryStrToDuration(QStringView text, TDateTime& out);
// "26:30" ("-0:15" below zero); seconds are dropped, never rounded into a minute.
QString DurationToStr(TDateTime value);
int64_t DurationMinutes(TDateTime value);  // whole minutes, towards zero

}  // namespace kelpo::rtl
