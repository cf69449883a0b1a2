// One session with the database (libpq). Statements use :name markers (see
// SqlParams.h); Execute(text) alone sends the text untouched, for DDL and
// function bodies. A begin inside a transaction opens a savepoint that its
// commit releases and its rollback undoes, so nested work never commits the
// outer transaction.
#pragma once

#include "platform/db/Params.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Variant.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

struct pg_conn;
struct pg_result;

namespace kelpo::db {

class ResultRows;

struct ConnectionParams {
  QString host;      // host name, address or socket folder; empty uses PGHOST
  int port = 0;      // 0 uses PGPORT or the default
  QString database;  // empty uses PGDATABASE
  QString schema;    // first in search_path, before oracle and public; empty leaves the default
  QString user;      // empty uses PGUSER
  QString password;
  QString programName;  // application_name is "<program> <pid> <host>"
  // The session's TimeZone, so current_date and localtimestamp give the installation's day
  // whatever zone the server runs in.
  QString timeZone = QStringLiteral("America/Sao_Paulo");
};

struct Column {
  QString name;             // as the server returns it (lower case unless quoted)
  rtl::Variant::Type type;  // how the values of the column are read
  unsigned typeOid = 0;
  int size = 0;       // declared length of text columns, 0 when unknown
  int precision = 0;  // numeric(p,s): p and s; 0 when not numeric
  int scale = 0;
  unsigned tableOid = 0;  // the table the column reads, when a plain column of one
  int tableColumn = 0;    // its attribute number there
};

using Row = std::vector<rtl::Variant>;

struct ResultSet {
  std::vector<Column> columns;
  std::vector<Row> rows;
  int64_t rowsAffected = 0;
};

class Connection {
 public:
  explicit Connection(const ConnectionParams& params);  // EDatabaseError (Kind::Connection)
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  const ConnectionParams& params() const { return params_; }

  void Execute(const QString& sql);                           // untouched text, no values
  int64_t Execute(const QString& sql, const Params& params);  // rows affected
  ResultSet Query(const QString& sql, const Params& params = {});
  // The same rows kept undecoded, for a dataset that reads them as it goes.
  std::shared_ptr<ResultRows> QueryRows(const QString& sql, const Params& params = {});

  void BeginTrans();
  void CommitTrans();
  void RollbackTrans();
  bool InTransaction() const { return level_ > 0; }
  int TransactionLevel() const { return level_; }

  rtl::TDateTime ServerTime();
  int BackendPid() const;

  // COPY of many rows into table(columns); returns the number of rows.
  int64_t BulkInsert(const QString& table, const QStringList& columns, const std::vector<Row>& rows);

  pg_conn* handle() const { return conn_; }

 private:
  void setUpSession();
  // Runs a statement with :name markers; the result is ready or this threw.
  pg_result* run(const QString& sql, const Params& params);
  void runCommand(const char* sql);  // transaction control, no values

  ConnectionParams params_;
  pg_conn* conn_ = nullptr;
  int level_ = 0;
  unsigned dateOid_ = 0;  // the Oracle-style date type, when installed
};

// Work under a savepoint of its own: unless released, the destructor rolls
// the work back and leaves the outer transaction usable.
class Savepoint {
 public:
  explicit Savepoint(Connection& connection);
  ~Savepoint();
  void release();
  void rollback();

 private:
  Connection& connection_;
  QString name_;
  bool open_ = true;
};

}  // namespace kelpo::db
