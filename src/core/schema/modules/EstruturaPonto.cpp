#include "core/schema/EstruturaTorvik.h"
#include "core/schema/modules/DeclaracaoModulos.h"
#include "core/schema/modules/EstruturaModulos.h"

namespace kelpo::core {

using namespace schema;

void montarEstruturaPontoEletronico(TEstruturaTorvik& estrutura) {
  TDatabase& db = estrutura.Estrutura();
  const int anterior = db.posicaoModulo();
  db.addModulo(QStringLiteral("PTE"));
  declararTabelasModulo(db, kTabelasPontoRelogios, kTabelasPontoRelogiosAdicoes);
  declararTabelasModulo(db, kTabelasPontoBatimentos);
  declararTabelasModulo(db, kTabelasPontoBancoHoras);
  if (anterior >= 0) db.setPosicaoModulo(db.tabelasModulos().at(anterior).NomeModulo);
}

}  // namespace kelpo::core
