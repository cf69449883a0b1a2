// The CPF change of the eSocial helper package.
#include "core/schema/packages/PacoteESocial.h"

namespace kelpo::core::pacotes {

std::span<const TRotina> rotinasESocialCPF() {
  return {};
}

}  // namespace kelpo::core::pacotes
