// Text to numbers and dates with the program's format settings. Failures
// raise EConvertError; the *Def forms return the default instead.
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"

#include <QStringView>
#include <cstdint>

namespace kelpo::rtl {

// Decimal digits with an optional sign, or hexadecimal after '$' or "0x";
// blanks around are allowed. StrToInt checks the 32-bit range.
int StrToInt(QStringView text);
int StrToIntDef(QStringView text, int defaultValue);
int64_t StrToInt64(QStringView text);
bool TryStrToInt64(QStringView text, int64_t& out);

// Decimal comma, no thousands separators, optional exponent ("1,5", "-2E3").
double StrToFloat(QStringView text);
bool TryStrToFloat(QStringView text, double& out);
// Decimal comma; thousands dots are accepted (see Currency::fromString).
Currency StrToCurr(QStringView text);

// "d/m/yyyy", "d/m/yy" (two-digit years within the century window of the
// settings) or "d/m" (current year); times "h:n", "h:n:s" or "h:n:s.zzz".
TDateTime StrToDate(QStringView text);
TDateTime StrToTime(QStringView text);
TDateTime StrToDateTime(QStringView text);  // a date, a time, or a date then a time
bool TryStrToDateTime(QStringView text, TDateTime& out);

}  // namespace kelpo::rtl
