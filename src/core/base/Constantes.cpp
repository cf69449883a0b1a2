#include "core/base/Constantes.h"

#include "platform/rtl/FormatSettings.h"

namespace kelpo::core {

QString MASK_DEPARTAMENTO;
QString MASK_CENTROCUSTO;

QString MASK_REMUNERACAO() {
  return rtl::FormatSettings().CurrencyString + u' ' + MASK_REMUNERACAO_SEM_MOEDA;
}

}  // namespace kelpo::core
