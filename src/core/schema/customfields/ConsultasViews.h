// The statements of the views that read query builders: the teams of each
// manager, the hour-bank statements and the eSocial calculated values.
#pragma once

#include <QString>
#include <QStringList>

namespace kelpo::core {

// Members of the teams with each of their managers (a manager with the
// sub-level flag manages every team whose code begins with his team's
// code) and the given columns of `pessoas` (already quoted where needed);
// no inactive person, no candidate. The columns are named, so a column the
// dictionary no longer has is not held by the view.
QString consultaEquipes(const QStringList& colunasPessoa);

// The hour-bank statement with compensations: per bank when `porBanco`,
// else over all banks of the person (bank reported as 1).
QString consultaExtratoBancoHoras(bool porBanco);

// One row per open hour-bank movement with what it compensates.
QString consultaExtratoPorEvento();

// Calculated payroll values without provisions and the eSocial ones.
QString consultaCalculadoESocial();

}  // namespace kelpo::core
