#include "platform/widgets/FormRegistry.h"

#include <QHash>
#include <mutex>

namespace kelpo::widgets {

namespace {

struct Registry {
  std::mutex mutex;
  QHash<QString, FormFactory> classes;
};

Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

void RegisterFormClass(const QString& className, FormFactory factory) {
  std::lock_guard lock(registry().mutex);
  registry().classes.insert(className, std::move(factory));
}

void UnregisterFormClass(const QString& className) {
  std::lock_guard lock(registry().mutex);
  registry().classes.remove(className);
}

bool FormClassRegistered(const QString& className) {
  std::lock_guard lock(registry().mutex);
  return registry().classes.contains(className);
}

QStringList RegisteredFormClasses() {
  std::lock_guard lock(registry().mutex);
  QStringList names = registry().classes.keys();
  names.sort();
  return names;
}

std::unique_ptr<Form> CreateFormByName(const QString& className, QWidget* owner) {
  FormFactory factory;
  {
    std::lock_guard lock(registry().mutex);
    factory = registry().classes.value(className);
  }
  if (!factory) throw EClassNotFound(QStringLiteral("Classe \"%1\" inexistente.").arg(className));
  return factory(owner);
}

}  // namespace kelpo::widgets
