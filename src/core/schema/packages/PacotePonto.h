// The open hour-bank movement query the offsetting procedures run.
#pragma once

#include <QString>

namespace kelpo::core {

// Movements of one person in one hour bank, of one hour bank, or of the
// persons of one time period; the text names the enclosing procedure's
// parameters pIdPessoa, pIdBH and pIdPeriodo.
enum TTipoSQLCompensacao { tscIndividual, tscBanco, tscPeriodo };

// Open movements (no offset date, amount not 0) with `id`, `idpessoa`,
// `idbancohoras` and `qtdhoras`: the signed minutes still open after offsets
// and payments; in person, bank, date and id order.
QString GetSQLCompensacaoBH(TTipoSQLCompensacao tipo);

}  // namespace kelpo::core
