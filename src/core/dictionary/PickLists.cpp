#include "core/dictionary/PickLists.h"

#include <QHash>
#include <mutex>

namespace kelpo::core {

namespace {
std::mutex& registryMutex() {
  static std::mutex m;
  return m;
}
QHash<QString, TProcedurePutField>& registry() {
  static QHash<QString, TProcedurePutField> r;
  return r;
}
}  // namespace

void registerPickList(const QString& name, TProcedurePutField provider) {
  std::lock_guard lock(registryMutex());
  registry().insert(name, std::move(provider));
}

TProcedurePutField findPickList(const QString& name) {
  std::lock_guard lock(registryMutex());
  return registry().value(name);
}

}  // namespace kelpo::core
