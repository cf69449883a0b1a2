// Identifiers in statement text. Names that read as plain identifiers are
// lower-cased first, as the server folds them unquoted, so "Funcionario" and
// funcionario name the same table; anything else is quoted as given.
#pragma once

#include <QString>

namespace kelpo::db {

QString quoteName(const QString& name);           // one identifier
QString quoteQualifiedName(const QString& name);  // "schema.table" or "table"

}  // namespace kelpo::db
