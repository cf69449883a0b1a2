// The open hour-bank movements the time-keeping package's offsetting
// procedures work through, as SQL text the package declaration embeds.
#pragma once

#include <QString>

namespace kelpo::core {

// Movements of one person in one hour bank, of one hour bank, or of the
// persons of one time period; the text names the enclosing procedure's
// parameters pIdPessoa, pIdBH and pIdPeriodo.
enum TTipoSQLCompensacao { tscIndividual, tscBanco, tscPeriodo };

// Every movement not yet offset (no offset date, amount not 0) with `id`,
// `idPessoa`, `idBancoHoras` and `qtdHoras`: its open balance in minutes,
// signed like the movement — its minutes less what was offset from it or
// with it, less the paid hours brought back through the output and input
// coefficients; zero balances left out; in person, bank, date and id order.
QString GetSQLCompensacaoBH(TTipoSQLCompensacao tipo);

}  // namespace kelpo::core
