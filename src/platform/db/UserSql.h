// SQL that users write (the SQL console, panel notifications, formula queries, report templates,
// stored filters) runs here and nowhere else: one statement, a query only, in a read-only
// transaction (a savepoint inside the caller's) under a statement time-out and with the
// connection role's own rights. Nothing the statement does outlives it: the transaction is
// always rolled back and session-level advisory locks it took are released.
#pragma once

#include "platform/db/DatabaseError.h"
#include "platform/db/Params.h"

#include <QString>
#include <memory>

namespace kelpo::db {

class Connection;
class DataSet;

struct UserSqlOptions {
  int statementTimeoutMs = 30'000;
  int rowLimit = 0;  // 0: every row; otherwise at most this many are read
};

// Refusals of the text itself, before it reaches the server, and a time-out or a write refused
// by the server, each with a message for the user.
class EUserSqlError : public EDatabaseError {
 public:
  EUserSqlError(QString message, QString sqlState = {})
      : EDatabaseError(std::move(message), Kind::Usage, std::move(sqlState)) {}
};

struct UserSqlResult {
  std::unique_ptr<DataSet> rows;  // open and read-only, on the first row
  bool truncated = false;         // more rows than rowLimit matched; the first rowLimit are read
};

// The statement with :name markers bound from `params` (a marker without a value binds null).
UserSqlResult OpenUserSql(Connection& connection, const QString& sql, const Params& params = {},
                          const UserSqlOptions& options = {});

// The text's refusal reason, or empty when it is one query: used by screens that check a text
// before saving it.
QString CheckUserSql(const QString& sql);

}  // namespace kelpo::db
