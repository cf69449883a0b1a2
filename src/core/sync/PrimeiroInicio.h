// The first start of the program on a schema: an empty schema gets the
// essential synchronisation.
#pragma once

#include "core/sync/TDBAnalyser.h"

namespace kelpo::core {

// Runs the essential synchronisation when the table `bancoDados` is missing;
// true when it ran. Failures are recorded in the analyser, as in any run,
// and undo the whole run, so that the next start is a first start again.
bool verificarPrimeiroInicio(TDBAnalyser& analisador);

}  // namespace kelpo::core
