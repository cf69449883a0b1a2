#include "core/schema/EstruturaTorvik.h"
#include "core/schema/modules/DeclaracaoModulos.h"
#include "core/schema/modules/EstruturaModulos.h"

namespace kelpo::core {

using namespace schema;

void montarEstruturaGestaoPessoas(TEstruturaTorvik& estrutura) {
  TDatabase& db = estrutura.Estrutura();
  const int anterior = db.posicaoModulo();
  db.addModulo(QStringLiteral("GPE"));
  declararTabelasModulo(db, kTabelasGestaoPessoasAvaliacoes);
  declararTabelasModulo(db, kTabelasGestaoPessoasPortal, kTabelasGestaoPessoasPortalAdicoes);
  if (anterior >= 0) db.setPosicaoModulo(db.tabelasModulos().at(anterior).NomeModulo);
}

}  // namespace kelpo::core
