#include "core/schema/EstruturaTorvik.h"
#include "core/schema/modules/DeclaracaoEmOrdem.h"
#include "core/schema/modules/DeclaracaoModulos.h"
#include "core/schema/modules/EstruturaModulos.h"

namespace kelpo::core {

using namespace schema;

void montarEstruturaPontoEletronico(TEstruturaTorvik& estrutura) {
  TDatabase& db = estrutura.Estrutura();
  const TModuloDoPasso modulo(db, QStringLiteral("PTE"));
  declararEmOrdem(db, kTabelasPontoRelogios, kTabelasPontoRelogiosAdicoes);
  declararEmOrdem(db, kTabelasPontoBatimentos);
  declararEmOrdem(db, kTabelasPontoBancoHoras);
}

}  // namespace kelpo::core
