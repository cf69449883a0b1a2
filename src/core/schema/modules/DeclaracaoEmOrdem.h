// Declares a module's tables in their listed order, with what the module
// adds to tables of other steps (or to its own, once a key's target exists)
// placed where the listing puts it.
#pragma once

#include "core/schema/modules/DeclaracaoModulos.h"

#include <QString>

#include <functional>

namespace kelpo::core {

class TDatabase;

// Each table of `lista` in order; after each, `depois` (when given) and the
// additions whose `apos` names it. Additions with no `apos` go before the
// first table.
void declararEmOrdem(TDatabase& db, std::span<const schema::TabelaDecl> lista,
                     std::span<const schema::AdicaoDecl> adicoes = {},
                     const std::function<void(const schema::TabelaDecl&)>& depois = {});

// For the length of a step: files what it registers under `sigla` (a new
// module group, or an existing one when `abrir` is false), then makes the
// group that was current before current again.
class TModuloDoPasso {
 public:
  TModuloDoPasso(TDatabase& db, const QString& sigla, bool abrir = true);
  ~TModuloDoPasso();
  TModuloDoPasso(const TModuloDoPasso&) = delete;
  TModuloDoPasso& operator=(const TModuloDoPasso&) = delete;

 private:
  TDatabase& db_;
  int anterior_;
};

}  // namespace kelpo::core
