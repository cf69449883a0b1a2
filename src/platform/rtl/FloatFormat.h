// Numbers to text with the program's format settings (decimal comma,
// thousands dot, "R$").
#pragma once

#include "platform/rtl/Currency.h"

#include <QString>
#include <QStringView>

namespace kelpo::rtl {

// Format patterns: '0' digit, '#' optional digit, '.' decimal separator, ','
// thousands separators, "E+0"/"E-0" scientific, '...' and "..." literal text,
// any other character literal. Up to three sections "positive;negative;zero":
// an empty or missing negative section uses the first one with a leading
// minus, an empty or missing zero section the first one. A value that rounds
// to zero takes the zero section. Rounding is half away from zero on the
// decimal digits of the value (18 significant digits of a double; the exact
// digits of a Currency). An empty pattern gives FloatToStr.
QString FormatFloat(QStringView format, double value);
QString FormatCurr(QStringView format, Currency value);

// Shortest form up to 15 significant digits, decimal comma, no thousands:
// "0", "4,99", "-1,5", "1E20".
QString FloatToStr(double value);
QString CurrToStr(Currency value);

enum class TFloatFormat { ffGeneral, ffFixed, ffNumber, ffCurrency };
// ffFixed "1234,50", ffNumber "1.234,50", ffCurrency "R$1.234,50" / "-R$1.234,50"
// (CurrencyString, CurrencyFormat and NegCurrFormat of the settings); digits
// is the number of decimals. ffGeneral is FloatToStr with `precision` digits.
QString FloatToStrF(double value, TFloatFormat format, int precision, int digits);
QString CurrToStrF(Currency value, TFloatFormat format, int digits);

}  // namespace kelpo::rtl
