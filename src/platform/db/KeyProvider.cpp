#include "platform/db/KeyProvider.h"

#include "platform/db/Connection.h"

#include <atomic>

namespace kelpo::db {

namespace {

std::atomic<KeyProvider*> g_provider{nullptr};

}  // namespace

QStringList CatalogKeyProvider::KeyFields(Connection& connection, const QString& table) {
  const ResultSet r = connection.Query(
      QStringLiteral("select a.attname from pg_index i"
                     " join pg_attribute a on a.attrelid = i.indrelid and a.attnum = any(i.indkey)"
                     " where i.indrelid = to_regclass(:t) and i.indisprimary"
                     " order by array_position(i.indkey, a.attnum)"),
      Params{{QStringLiteral("t"), table}});
  QStringList keys;
  for (const Row& row : r.rows) keys << row.at(0).toString();
  return keys;
}

KeyProvider& GetKeyProvider() {
  static CatalogKeyProvider catalog;
  KeyProvider* p = g_provider.load();
  return p ? *p : catalog;
}

void SetKeyProvider(KeyProvider* provider) {
  g_provider.store(provider);
}

}  // namespace kelpo::db
