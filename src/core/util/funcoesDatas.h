// Reading, writing and checking dates in the Brazilian conventions.
#pragma once

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringView>

namespace kelpo::core {

// False only when the value does not survive a round trip through date text.
bool ValidaData(rtl::TDateTime data);
// A date typed in a "dd/mm/yyyy" masked edit; with `empty` an empty field
// is valid. Dates up to 01/01/1899 are refused.
bool ValidaData(QStringView value, bool empty);
bool DataIsEmpty(rtl::TDateTime data);
bool DataIsEmpty(QStringView texto);  // the empty mask, or nothing but blanks and "/"

QString DiaDaSemana(rtl::TDateTime data);    // "Segunda-Feira" .. "Domingo"; empty for day 0
QString SabadoDomingo(rtl::TDateTime data);  // "Sábado", "Domingo" or empty
QString DataExtenso(rtl::TDateTime data);    // "5 de Março de 2024"
QString DataCompleta(rtl::TDateTime data);   // "Terça-Feira, 5 de Março de 2024"
QString nomeMes(int mes);                    // "Março"; empty outside 1..12
// The time of day without milliseconds, negated for a negative value.
rtl::TDateTime HHMMSS(rtl::TDateTime valor);
// Calendar months from the month of `de` to that of `ate`, both counted.
int mesesEntreDatas(rtl::TDateTime de, rtl::TDateTime ate);
// An ISO 8601 date or date and time; fractions and zones are not applied.
bool TryStrDateToDateTime(QStringView texto, rtl::TDateTime& data);

}  // namespace kelpo::core
