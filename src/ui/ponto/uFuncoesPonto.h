// Time amounts in their three forms (a time value in days, decimal hours,
// minutes), hour texts, and the irregularity bit mask of the time records.
// Pure routines: no database.
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringList>

namespace kelpo::ui::ponto {

double timeToCentesimal(rtl::TDateTime horas);
// Rounded to the nearest whole minute (8.33 gives 08:20).
rtl::TDateTime centesimalToTime(double horas);
// Hours and minutes only; with incluirData the whole days too. The sign is kept.
rtl::TDateTime HHMM(rtl::TDateTime horas, bool incluirData);
double ajustarMinutosToFloat(double valor);

// "hh:mm" with at least two hour digits; negative amounts carry a "-".
QString floatToTimeString(double valor);
QString CurrToStrTime(rtl::Currency qtdHoras);
// -1 for a text without a colon; EConvertError for parts that are not numbers.
rtl::Currency StrTimeToCurr(const QString& str);
// Every whole day counts as 24 hours ("66:00" for 2.75 days).
QString getTextMais24Horas(rtl::TDateTime totalHoras);
QString minutesToStrTime(rtl::Currency valor, bool brancoSeZero);
// EConvertError for a text without a colon or with parts that are not numbers.
int minutesFromStrTime(const QString& value);
int centesimalToMinute(rtl::Currency valor);

// Irregularity n is present when bit 2^n is set; a list of valid codes, when
// given, holds the decimal texts of the bit values allowed.
bool irregular(int irregularidade, int valor, const QStringList* codigosValidos = nullptr);

}  // namespace kelpo::ui::ponto
