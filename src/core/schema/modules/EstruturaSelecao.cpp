#include "core/schema/EstruturaTorvik.h"
#include "core/schema/modules/DeclaracaoEmOrdem.h"
#include "core/schema/modules/EstruturaModulos.h"

namespace kelpo::core {

using namespace schema;

void montarEstruturaSelecao(TEstruturaTorvik& estrutura) {
  TDatabase& db = estrutura.Estrutura();
  const TModuloDoPasso modulo(db, QStringLiteral("SEL"));
  declararEmOrdem(db, kTabelasSelecaoCandidatos, kTabelasSelecaoCandidatosAdicoes);
  declararEmOrdem(db, kTabelasSelecaoProcessos, kTabelasSelecaoProcessosAdicoes);
}

}  // namespace kelpo::core
