// The stored packages the synchroniser installs, one schema per package.
// Each getter builds a new package description; the caller owns it.
#pragma once

#include "core/dictionary/Package.h"

#include <memory>

namespace kelpo::core {

class TPackageCollection {
 public:
  static std::unique_ptr<TPackage> GetPackageCalculo();
  static std::unique_ptr<TPackage> GetPackageVOZ();
  static std::unique_ptr<TPackage> GetPackagePonto();
  static std::unique_ptr<TPackage> GetPackageBrenn();
  static std::unique_ptr<TPackage> GetPackageESocial();
  static std::unique_ptr<TPackage> getPackageUtil();
};

// Whether the workflow integration is switched on: the thread's connection
// is open, `configuracao_voz` exists and its first row's `ativo` is "1";
// false on any error.
bool integracaoVOZAtiva();

// Installs the getters and the workflow switch as start-up hooks, where the
// programs build their dictionary.
void registrarPacotes();

}  // namespace kelpo::core
