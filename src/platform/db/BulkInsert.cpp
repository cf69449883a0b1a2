// Connection::BulkInsert: rows sent with COPY FROM STDIN in text format.
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/PgError.h"
#include "platform/db/PgTypes.h"
#include "platform/db/SqlQuote.h"

#include <libpq-fe.h>

namespace kelpo::db {

namespace {

using rtl::Variant;
constexpr qsizetype kChunkBytes = 1 << 20;

void appendEscaped(QByteArray& out, const QByteArray& text) {
  for (char c : text) {
    switch (c) {
      case '\\':
        out.append("\\\\");
        break;
      case '\t':
        out.append("\\t");
        break;
      case '\n':
        out.append("\\n");
        break;
      case '\r':
        out.append("\\r");
        break;
      default:
        out.append(c);
    }
  }
}

// One field in the forms binding uses; empty text is NULL.
void appendField(QByteArray& out, const Variant& v) {
  using T = Variant::Type;
  switch (v.type()) {
    case T::Null:
      out.append("\\N");
      return;
    case T::Boolean:
      out.append(v.toBool() ? 't' : 'f');
      return;
    case T::Integer:
      pg::appendInt64(out, v.toInt64());
      return;
    case T::Float:
      pg::appendDouble(out, v.toDouble());
      return;
    case T::Currency:
      pg::appendCurrency(out, v.toCurrency());
      return;
    case T::DateTime:
      pg::appendTimestamp(out, v.toDateTime());
      return;
    case T::Blob:
      out.append('\\');
      pg::appendByteaHex(out, v.toBlob());
      return;  // "\\x..": the backslash escaped
    case T::String: {
      const QString text = v.toString();
      if (text.isEmpty())
        out.append("\\N");
      else
        appendEscaped(out, text.toUtf8());
      return;
    }
  }
}

struct ResultDeleter {
  void operator()(PGresult* r) const { PQclear(r); }
};
using ResultPtr = std::unique_ptr<PGresult, ResultDeleter>;

// Collects what the server answers to the end of a COPY: the first error
// wins, the rest only drain the connection.
ResultPtr finishCopy(PGconn* conn) {
  ResultPtr first;
  while (PGresult* r = PQgetResult(conn)) {
    ResultPtr owner(r);
    if (!first ||
        (PQresultStatus(first.get()) == PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_COMMAND_OK)) {
      first = std::move(owner);
    }
  }
  return first;
}

}  // namespace

int64_t Connection::BulkInsert(const QString& table, const QStringList& columns,
                               const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    if (!columns.isEmpty() && row.size() != size_t(columns.size())) {
      throw EDatabaseError(QStringLiteral("Bulk insert into %1: a row has %2 values for %3 columns")
                               .arg(table)
                               .arg(row.size())
                               .arg(columns.size()),
                           EDatabaseError::Kind::Usage);
    }
  }
  QString sql = QStringLiteral("COPY ") + quoteQualifiedName(table);
  if (!columns.isEmpty()) {
    QStringList quoted;
    for (const QString& column : columns) quoted << quoteName(column);
    sql += QStringLiteral(" (") + quoted.join(QStringLiteral(", ")) + u')';
  }
  sql += QStringLiteral(" FROM STDIN");

  ResultPtr start(PQexec(conn_, sql.toUtf8().constData()));
  if (!start || PQresultStatus(start.get()) != PGRES_COPY_IN) {
    if (start && PQresultStatus(start.get()) == PGRES_COPY_OUT) finishCopy(conn_);
    throw errorFromResult(start.get(), conn_);
  }

  QByteArray buffer;
  buffer.reserve(kChunkBytes + 4096);
  auto flush = [&] {
    if (PQputCopyData(conn_, buffer.constData(), int(buffer.size())) != 1) {
      throw EDatabaseError(QString::fromUtf8(PQerrorMessage(conn_)).trimmed(),
                           EDatabaseError::Kind::Connection);
    }
    buffer.clear();
  };
  try {
    for (const Row& row : rows) {
      for (size_t i = 0; i < row.size(); ++i) {
        if (i > 0) buffer.append('\t');
        appendField(buffer, row[i]);
      }
      buffer.append('\n');
      if (buffer.size() >= kChunkBytes) flush();
    }
    if (!buffer.isEmpty()) flush();
  } catch (...) {
    // Abandon the COPY so the connection stays usable, then report.
    PQputCopyEnd(conn_, "bulk insert abandoned");
    finishCopy(conn_);
    throw;
  }
  PQputCopyEnd(conn_, nullptr);
  ResultPtr end = finishCopy(conn_);
  if (!end || PQresultStatus(end.get()) != PGRES_COMMAND_OK) throw errorFromResult(end.get(), conn_);
  const char* affected = PQcmdTuples(end.get());
  return *affected ? QByteArray(affected).toLongLong() : int64_t(rows.size());
}

}  // namespace kelpo::db
