#include "core/base/Ganchos.h"

namespace kelpo::core {

void TGanchos::limpar() {
  std::unique_lock lock(mutex_);
  ganchos_.clear();
}

TGanchos& ganchos() {
  static TGanchos registro;
  return registro;
}

void limparGanchos() {
  ganchos().limpar();
}

}  // namespace kelpo::core
