// Where a Query learns the key columns of the table it writes to. The data
// dictionary registers its own provider at start-up; until then the primary
// key recorded in the catalog serves.
#pragma once

#include <QString>
#include <QStringList>

namespace kelpo::db {

class Connection;

class KeyProvider {
 public:
  virtual ~KeyProvider() = default;
  // Key columns of `table` (a quoted, possibly schema-qualified name, found
  // through the connection's search_path); empty when it has no key.
  virtual QStringList KeyFields(Connection& connection, const QString& table) = 0;
};

// The columns of the table's primary key, in key order.
class CatalogKeyProvider : public KeyProvider {
 public:
  QStringList KeyFields(Connection& connection, const QString& table) override;
};

KeyProvider& GetKeyProvider();
void SetKeyProvider(KeyProvider* provider);  // null restores the catalog provider

}  // namespace kelpo::db
