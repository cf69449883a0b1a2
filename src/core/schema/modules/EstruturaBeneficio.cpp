#include "core/schema/EstruturaTorvik.h"
#include "core/schema/modules/DeclaracaoEmOrdem.h"
#include "core/schema/modules/EstruturaModulos.h"

namespace kelpo::core {

using namespace schema;

void montarEstruturaBeneficio(TEstruturaTorvik& estrutura) {
  TDatabase& db = estrutura.Estrutura();
  const TModuloDoPasso modulo(db, QStringLiteral("BEN"));
  declararEmOrdem(db, kTabelasBeneficiosCadastros, kTabelasBeneficiosCadastrosAdicoes);
  declararEmOrdem(db, kTabelasBeneficiosPedidos, kTabelasBeneficiosPedidosAdicoes);
  declararEmOrdem(db, kTabelasBeneficiosPrevidencia);
}

}  // namespace kelpo::core
