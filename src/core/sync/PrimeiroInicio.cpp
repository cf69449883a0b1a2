#include "core/sync/PrimeiroInicio.h"

#include "core/sync/TDBAnalyser.h"

namespace kelpo::core {

bool verificarPrimeiroInicio(TDBAnalyser& analisador) {
  if (analisador.tableExists(QStringLiteral("bancoDados"))) return false;
  analisador.analyse(false, true);
  return true;
}

}  // namespace kelpo::core
