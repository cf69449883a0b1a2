#include "core/dictionary/DicionarioPublicado.h"

#include "core/dictionary/EstruturaAbstract.h"

#include <atomic>

namespace kelpo::core {

namespace {
std::atomic<std::shared_ptr<const TDatabase>>& publicado() {
  static std::atomic<std::shared_ptr<const TDatabase>> atual;
  return atual;
}
}  // namespace

std::shared_ptr<const TDatabase> congelarEstrutura(std::unique_ptr<TEstruturaAbstract> estrutura) {
  if (!estrutura) return nullptr;
  std::shared_ptr<const TEstruturaAbstract> dono(std::move(estrutura));
  const TDatabase* db = &dono->Estrutura();
  return std::shared_ptr<const TDatabase>(std::move(dono), db);
}

std::shared_ptr<const TDatabase> dicionarioPublicado() {
  return publicado().load(std::memory_order_acquire);
}

std::shared_ptr<const TDatabase> publicarDicionario(std::shared_ptr<const TDatabase> dicionario) {
  return publicado().exchange(std::move(dicionario), std::memory_order_acq_rel);
}

}  // namespace kelpo::core
