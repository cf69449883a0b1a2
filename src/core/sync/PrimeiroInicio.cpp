#include "core/sync/PrimeiroInicio.h"

#include "core/dictionary/EstruturaAbstract.h"

namespace kelpo::core {

bool verificarPrimeiroInicio(TDBAnalyser& analisador) {
  if (analisador.tableExists(QStringLiteral("bancoDados"))) return false;
  analisador.analyse(false, true);
  return true;
}

}  // namespace kelpo::core
