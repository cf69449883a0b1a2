#include "platform/db/PgError.h"

#include <libpq-fe.h>

namespace kelpo::db {

using Kind = EDatabaseError::Kind;

Kind kindOfSqlState(const QString& sqlState) {
  static const struct {
    const char* state;
    Kind kind;
  } kExact[] = {
      {"23505", Kind::UniqueViolation},  {"23503", Kind::ForeignKeyViolation},
      {"23502", Kind::NotNullViolation}, {"23514", Kind::CheckViolation},
      {"22003", Kind::NumericOverflow},  {"22001", Kind::ValueTooLong},
      {"55P03", Kind::LockNotAvailable},
  };
  for (const auto& e : kExact) {
    if (sqlState == QLatin1String(e.state)) return e.kind;
  }
  if (sqlState.startsWith(u"42")) return Kind::Syntax;
  if (sqlState.startsWith(u"08")) return Kind::Connection;
  return Kind::Other;
}

int applicationCodeOf(const QString& message) {
  // "-20" followed by three digits, and no further digit.
  if (message.size() < 6 || !message.startsWith(u"-20")) return 0;
  for (int i = 3; i < 6; ++i) {
    if (!message[i].isDigit()) return 0;
  }
  if (message.size() > 6 && message[6].isDigit()) return 0;
  return -message.mid(1, 5).toInt();
}

EDatabaseError errorFromResult(const pg_result* result, const pg_conn* conn) {
  auto field = [&](int code) {
    return result ? QString::fromUtf8(PQresultErrorField(result, code)) : QString();
  };
  const QString sqlState = field(PG_DIAG_SQLSTATE);
  QString message = field(PG_DIAG_MESSAGE_PRIMARY);
  if (message.isEmpty()) {
    message = QString::fromUtf8(result ? PQresultErrorMessage(result) : PQerrorMessage(conn)).trimmed();
    if (message.isEmpty() && conn) message = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
  }
  const QString detail = field(PG_DIAG_MESSAGE_DETAIL);
  if (!detail.isEmpty()) message += u'\n' + detail;

  Kind kind = kindOfSqlState(sqlState);
  if (conn && PQstatus(conn) == CONNECTION_BAD) kind = Kind::Connection;
  const int code = applicationCodeOf(message);
  if (code != 0) kind = Kind::Application;
  return EDatabaseError(message, kind, sqlState, code);
}

}  // namespace kelpo::db
