#include "core/schema/EstruturaTorvik.h"
#include "core/schema/modules/DeclaracaoEmOrdem.h"
#include "core/schema/modules/EstruturaModulos.h"

namespace kelpo::core {

using namespace schema;

void montarEstruturaSagres(TEstruturaTorvik& estrutura) {
  TDatabase& db = estrutura.Estrutura();
  const TModuloDoPasso modulo(db, QStringLiteral("TRE"), false);
  declararEmOrdem(db, kTabelasSagres);
}

}  // namespace kelpo::core
