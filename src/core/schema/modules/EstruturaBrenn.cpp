#include "core/schema/EstruturaTorvik.h"
#include "core/schema/modules/DeclaracaoEmOrdem.h"
#include "core/schema/modules/DeclaracaoModulos.h"
#include "core/schema/modules/EstruturaModulos.h"

namespace kelpo::core {

using namespace schema;

void montarEstruturaBrenn(TEstruturaTorvik& estrutura) {
  // No module of its own: the tables go to the module current when it runs.
  declararEmOrdem(estrutura.Estrutura(), kTabelasBrenn);
}

}  // namespace kelpo::core
