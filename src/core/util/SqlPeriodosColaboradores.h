// The person-periods of time keeping with the punch-group membership that
// covers them, as SQL text: the time-keeping package embeds it in its
// hour-bank compensation, and the period screens read it.
#pragma once

#include <QString>

namespace kelpo::core {

// One row per person-period and membership: idPeriodo, idPessoa,
// idGrupoBatimento, nome, the effective dataInicio and dataFim (membership,
// admission and period together) and the period's and person-period's
// flags (per_fechado, per_bloqueado, per_processado, per_processadoCritica,
// pes_bloqueado, pes_processado, pes_processadoCritica). No user
// restriction and no snapshot tables apply.
QString GetSQLPeriodosColaboradores();

}  // namespace kelpo::core
