// Template and archive bytes kept in a table the caller names: the table
// and columns are checked against the database's catalogue and quoted, the
// key and the bytes travel as bound values.
#pragma once

#include "platform/rtl/Variant.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace kelpo::db {
class Connection;
}

namespace kelpo::report {

struct BlobLocation {
  QString table;       // "relatorios" or "schema.table"
  QString keyColumn;   // "id"
  QString blobColumn;  // "relatorio"
};

// The bytes of the row whose key column holds `key`; none when there is no
// such row. EReportError when the table or a column does not exist.
std::optional<QByteArray> loadBlob(db::Connection& connection, const BlobLocation& where,
                                   const rtl::Variant& key);
// Writes the bytes into the row of `key`; false when there is no such row.
bool storeBlob(db::Connection& connection, const BlobLocation& where, const rtl::Variant& key,
               const QByteArray& bytes);

}  // namespace kelpo::report
