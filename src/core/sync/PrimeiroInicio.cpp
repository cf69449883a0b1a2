#include "core/sync/PrimeiroInicio.h"

#include "core/sync/TDBAnalyser.h"

namespace kelpo::core {

bool verificarPrimeiroInicio(TDBAnalyser& analisador) {
  if (analisador.tableExists(QStringLiteral("bancoDados"))) return false;
  // Half a structure would pass for a whole one on the next start (its
  // tables exist): a failure leaves the schema empty, to be built again.
  analisador.analyse(false, true, TAoFalhar::desfazerTudo);
  return true;
}

}  // namespace kelpo::core
