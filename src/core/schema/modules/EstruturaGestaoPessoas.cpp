#include "core/schema/EstruturaTorvik.h"
#include "core/schema/modules/DeclaracaoEmOrdem.h"
#include "core/schema/modules/DeclaracaoModulos.h"
#include "core/schema/modules/EstruturaModulos.h"

namespace kelpo::core {

using namespace schema;

void montarEstruturaGestaoPessoas(TEstruturaTorvik& estrutura) {
  TDatabase& db = estrutura.Estrutura();
  const TModuloDoPasso modulo(db, QStringLiteral("GPE"));
  declararEmOrdem(db, kTabelasGestaoPessoasAvaliacoes);
  declararEmOrdem(db, kTabelasGestaoPessoasPortal, kTabelasGestaoPessoasPortalAdicoes);
}

}  // namespace kelpo::core
