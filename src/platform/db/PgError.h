// EDatabaseError from what libpq reports: the server's message (with its
// DETAIL), the class from the SQLSTATE, and the application code that stored
// code puts at the start of its message ("-20081: ...").
#pragma once

#include "platform/db/DatabaseError.h"

struct pg_conn;
struct pg_result;

namespace kelpo::db {

// `result` may be null (the server gave no answer); the connection's own
// message then says why.
EDatabaseError errorFromResult(const pg_result* result, const pg_conn* conn);

EDatabaseError::Kind kindOfSqlState(const QString& sqlState);

// -20000..-20999 at the start of a message, or 0.
int applicationCodeOf(const QString& message);

}  // namespace kelpo::db
