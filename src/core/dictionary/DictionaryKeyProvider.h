// Key columns for dataset writes, taken from the data dictionary: the declared
// primary key, or the auto-increment column of a table without one. Tables
// the dictionary does not know fall back to the catalog's primary key.
#pragma once

#include "platform/db/KeyProvider.h"

namespace kelpo::core {

class TDatabase;

class DictionaryKeyProvider : public db::KeyProvider {
 public:
  // `estrutura` returns the current dictionary, or null while none is built.
  explicit DictionaryKeyProvider(TDatabase* (*estrutura)());
  QStringList KeyFields(db::Connection& connection, const QString& table) override;

 private:
  TDatabase* (*estrutura_)();
  db::CatalogKeyProvider catalogo_;
};

// The dictionary of `dbStruct`, or null.
TDatabase* estruturaAtual();

}  // namespace kelpo::core
