#include "formula/language/FormulaHost.h"

#include "core/base/Ganchos.h"

namespace kelpo::formula {

rtl::TDateTime serverDateTime() {
  const auto gancho = core::ganchos().obter<TGanchoRelogioServidor>();
  if (gancho && gancho->agora) return gancho->agora();
  return rtl::Now();
}

}  // namespace kelpo::formula
