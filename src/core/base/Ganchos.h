// The one registry of the points where the program plugs its parts into the
// core at start-up: the holiday and competence providers, the package getters,
// the schema steps of the modules, ... Each hook is a type of its own (a small
// struct, usually holding a std::function), installed once by the layer that
// owns it and read by the core. Tests install what they need and call
// `limparGanchos()` (the shared test main does, after every test), so the next
// test starts clean.
#pragma once

#include <memory>
#include <mutex>
#include <shared_mutex>
#include <typeindex>
#include <unordered_map>

namespace kelpo::core {

class TGanchos {
 public:
  // Installs (or replaces) the hook of type T.
  template <class T>
  void instalar(T valor) {
    auto p = std::make_shared<const T>(std::move(valor));
    std::unique_lock lock(mutex_);
    ganchos_[std::type_index(typeid(T))] = std::move(p);
  }

  // The hook of type T, or null when none is installed. The value stays alive
  // for the holder even if another thread replaces it meanwhile.
  template <class T>
  std::shared_ptr<const T> obter() const {
    std::shared_lock lock(mutex_);
    const auto it = ganchos_.find(std::type_index(typeid(T)));
    if (it == ganchos_.end()) return nullptr;
    return std::static_pointer_cast<const T>(it->second);
  }

  template <class T>
  void remover() {
    std::unique_lock lock(mutex_);
    ganchos_.erase(std::type_index(typeid(T)));
  }

  void limpar();

 private:
  mutable std::shared_mutex mutex_;
  std::unordered_map<std::type_index, std::shared_ptr<const void>> ganchos_;
};

// The program's registry.
TGanchos& ganchos();
// Removes every installed hook.
void limparGanchos();

}  // namespace kelpo::core
