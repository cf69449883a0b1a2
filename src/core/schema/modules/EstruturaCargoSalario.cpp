#include "core/schema/EstruturaTorvik.h"
#include "core/schema/modules/DeclaracaoEmOrdem.h"
#include "core/schema/modules/EstruturaModulos.h"

namespace kelpo::core {

using namespace schema;

void montarEstruturaCargoSalario(TEstruturaTorvik& estrutura) {
  TDatabase& db = estrutura.Estrutura();
  const TModuloDoPasso modulo(db, QStringLiteral("CS"));
  declararEmOrdem(db, kTabelasCargosSalariosCadastros);
  declararEmOrdem(db, kTabelasCargosSalariosQuadros, kTabelasCargosSalariosQuadrosAdicoes);
  declararEmOrdem(db, kTabelasCargosSalariosPromocoes);
}

}  // namespace kelpo::core
