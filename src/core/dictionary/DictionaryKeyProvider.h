// Key columns for dataset writes, taken from the data dictionary: the declared
// primary key, or the auto-increment column of a table without one. Tables
// the dictionary does not know fall back to the catalog's primary key.
#pragma once

#include "platform/db/KeyProvider.h"

#include <functional>
#include <memory>

namespace kelpo::core {

class TDatabase;

class DictionaryKeyProvider : public db::KeyProvider {
 public:
  using TFonte = std::function<std::shared_ptr<const TDatabase>()>;
  // `estrutura` returns the dictionary to read, or null while none is built;
  // the published one by default.
  explicit DictionaryKeyProvider(TFonte estrutura = {});
  QStringList KeyFields(db::Connection& connection, const QString& table) override;

 private:
  TFonte estrutura_;
  db::CatalogKeyProvider catalogo_;
};

}  // namespace kelpo::core
