// Date functions of the vacation, termination, period and report screens:
// month bounds, ages, weekends and working days without holidays.
#pragma once

#include "platform/rtl/DateTime.h"

#include <QString>

namespace kelpo::core {

rtl::TDateTime PrimeiroDiaDoMes(rtl::TDateTime dData);  // keeps the time of day
rtl::TDateTime UltimoDiaDoMes(rtl::TDateTime dData);    // at midnight
int NumeroDiasDoMes(int mes, int ano);                  // 0 for a month outside 1..12
// Forward by nMeses (0 or more), the day cut to the target month; midnight.
rtl::TDateTime addMes(rtl::TDateTime data, int nMeses);

// Saturday and Sunday move to the Monday (or back to the Friday).
rtl::TDateTime ProximoDiaUtil(rtl::TDateTime dData);
rtl::TDateTime PrevioDiaUtil(rtl::TDateTime dData);

// Whole years between the dates, in either order; never below 0.
int Idade(rtl::TDateTime nasc);
int Idade(rtl::TDateTime referencia, rtl::TDateTime nasc);
double IdadeFracionada(rtl::TDateTime referencia, rtl::TDateTime nasc);

// Working days that are no holiday of the state, municipality and union.
// A reference of day 0 or less means now; holidays load 12 months around it.
rtl::TDateTime ProximoDiaUtilNaoFeriado(rtl::TDateTime dataAlvo, rtl::TDateTime dataReferencia,
                                        const QString& estado, const QString& codMunicipio, int idSindicato);
rtl::TDateTime PrevioDiaUtilNaoFeriado(rtl::TDateTime dataAlvo, rtl::TDateTime dataReferencia,
                                       const QString& estado, const QString& codMunicipio, int idSindicato);
// The nDias-th such day from dataAlvo (the first is on or after it).
rtl::TDateTime ProximoNDiaUtilNaoFeriado(int nDias, rtl::TDateTime dataAlvo, rtl::TDateTime dataReferencia,
                                         const QString& estado, const QString& codMunicipio, int idSindicato);

}  // namespace kelpo::core
