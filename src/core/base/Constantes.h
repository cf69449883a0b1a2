// Money display masks and the edit masks of department and cost-centre
// codes. The masks of codes are loaded after login (uInicializacao).
#pragma once

#include <QString>

namespace kelpo::core {

// Thousands separators, at least two and at most four decimals.
inline const QString MASK_REMUNERACAO_SEM_MOEDA = QStringLiteral("###,###,##0.00##");
// The currency symbol of the format settings, a blank, then the mask above.
QString MASK_REMUNERACAO();

// Process-wide, main thread only.
extern QString MASK_DEPARTAMENTO;
extern QString MASK_CENTROCUSTO;

}  // namespace kelpo::core
