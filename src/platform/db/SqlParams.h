// Rewrites the :name markers of a statement into the positional $1..$n that
// the server understands, in plain text order. Literals, quoted identifiers,
// comments, dollar-quoted bodies, `::` casts and `:=` are left alone.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace kelpo::db {

struct ConvertedSql {
  QString text;       // the statement with $1..$n in place of the markers
  QByteArray utf8;    // text as sent to the server
  QStringList names;  // marker names in order of appearance (a repeated name repeats)
  // Per marker: the server cannot infer its type (`:p is null`), so text and
  // NULL go typed as text.
  std::vector<bool> typed;
};

// EDatabaseError (Usage) for a statement mixing :name and $n markers.
ConvertedSql convertSqlParams(const QString& sql);

// Index just past the literal, quoted identifier, comment or dollar-quoted
// body that starts at `at`; `at` itself when none starts there. The one
// scanner of statement text: whatever rewrites a statement leaves these
// runs as they are.
qsizetype skipLiteralOrComment(const QString& sql, qsizetype at);

// Same, through a small cache shared by every connection: the same
// statements run over and over in loops.
std::shared_ptr<const ConvertedSql> cachedSqlParams(const QString& sql);

}  // namespace kelpo::db
