#include "platform/db/Connection.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/ParamBinding.h"
#include "platform/db/PgError.h"
#include "platform/db/PgTypes.h"
#include "platform/db/ResultRows.h"
#include "platform/db/SessionClock.h"
#include "platform/db/SqlParams.h"
#include "platform/db/SqlQuote.h"

#include <libpq-fe.h>
#include <QCoreApplication>
#include <QSysInfo>

namespace kelpo::db {

namespace {

using Kind = EDatabaseError::Kind;

struct ResultDeleter {
  void operator()(PGresult* r) const { PQclear(r); }
};
using ResultPtr = std::unique_ptr<PGresult, ResultDeleter>;

// Server notices (RAISE NOTICE, implicit index creation) are not the
// program's output.
void dropNotice(void*, const char*) {}

// application_name holds at most 63 bytes; cut on a character boundary.
QByteArray applicationName(const ConnectionParams& p) {
  QString program = p.programName;
  if (program.isEmpty()) program = QCoreApplication::applicationName();
  QByteArray name = QStringLiteral("%1 %2 %3")
                        .arg(program)
                        .arg(QCoreApplication::applicationPid())
                        .arg(QSysInfo::machineHostName())
                        .toUtf8();
  if (name.size() <= 63) return name;
  int cut = 63;
  while (cut > 0 && (uchar(name[cut]) & 0xC0) == 0x80) --cut;
  return name.left(cut);
}

// libpq's connection messages, one line, without the severity prefix.
QString cleanConnectionMessage(QString message, const QString& password) {
  message.replace(QLatin1String("FATAL:  "), QString());
  message.replace(QLatin1String("ERROR:  "), QString());
  message = message.simplified();
  if (!password.isEmpty()) message.replace(password, QLatin1String("***"));
  return message;
}

}  // namespace

Connection::Connection(const ConnectionParams& params) : params_(params) {
  const QByteArray host = params.host.toUtf8();
  const QByteArray port = params.port > 0 ? QByteArray::number(params.port) : QByteArray();
  const QByteArray database = params.database.toUtf8();
  const QByteArray user = params.user.toUtf8();
  const QByteArray password = params.password.toUtf8();
  const QByteArray appName = applicationName(params);
  // Settings that make text forms independent of the server's locale.
  const char* options =
      "-c DateStyle=ISO,YMD -c IntervalStyle=postgres -c lc_numeric=C -c lc_monetary=C -c lc_time=C "
      "-c standard_conforming_strings=on";

  std::vector<const char*> keys;
  std::vector<const char*> values;
  auto put = [&](const char* key, const QByteArray& value) {
    if (value.isEmpty()) return;
    keys.push_back(key);
    values.push_back(value.constData());
  };
  put("host", host);
  put("port", port);
  put("dbname", database);
  put("user", user);
  put("password", password);
  keys.insert(keys.end(), {"application_name", "client_encoding", "options", nullptr});
  values.insert(values.end(), {appName.constData(), "UTF8", options, nullptr});

  conn_ = PQconnectdbParams(keys.data(), values.data(), 0);
  if (!conn_ || PQstatus(conn_) != CONNECTION_OK) {
    QString message = conn_ ? QString::fromUtf8(PQerrorMessage(conn_)) : QStringLiteral("out of memory");
    if (conn_) PQfinish(conn_);
    conn_ = nullptr;
    throw EDatabaseError(QStringLiteral("Cannot connect to the database: %1")
                             .arg(cleanConnectionMessage(message, params.password)),
                         Kind::Connection);
  }
  PQsetNoticeProcessor(conn_, dropNotice, nullptr);
  try {
    setUpSession();
  } catch (...) {
    PQfinish(conn_);
    conn_ = nullptr;
    throw;
  }
}

Connection::~Connection() {
  if (conn_) PQfinish(conn_);
}

void Connection::setUpSession() {
  // pg_catalog stays first implicitly; the Oracle compatibility schema comes
  // before public so nvl, decode, add_months and dual resolve unqualified.
  QString searchPath = QStringLiteral("oracle, public");
  if (!params_.schema.isEmpty()) searchPath.prepend(quoteName(params_.schema) + QStringLiteral(", "));
  ResultSet r = Query(QStringLiteral("select set_config('search_path', :path, false), "
                                     "coalesce(to_regtype('oracle.date')::oid, 0)::int8, "
                                     "set_config('TimeZone', :zone, false), "
                                     "set_config('kelpo.agora', coalesce(:agora, ''), false)"),
                      Params{{QStringLiteral("path"), searchPath},
                             {QStringLiteral("zone"), params_.timeZone},
                             {QStringLiteral("agora"), sessionClockValue()}});
  // The server describes columns of this domain by its base type, timestamp,
  // which already reads as a date; the OID covers the type reported as itself.
  dateOid_ = unsigned(r.rows.at(0).at(1).toInt64());
}

pg_result* Connection::run(const QString& sql, const Params& params) {
  const auto converted = cachedSqlParams(sql);
  const BoundParams bound = bindParams(converted->names, params, converted->typed);
  PGresult* result = PQexecParams(conn_, converted->utf8.constData(), bound.count(), bound.types.data(),
                                  bound.values.data(), bound.lengths.data(), bound.formats.data(), 0);
  const ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
  if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return result;
  ResultPtr owner(result);
  throw errorFromResult(result, conn_);
}

void Connection::Execute(const QString& sql) {
  ResultPtr result(PQexec(conn_, sql.toUtf8().constData()));
  const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && status != PGRES_EMPTY_QUERY) {
    throw errorFromResult(result.get(), conn_);
  }
}

int64_t Connection::Execute(const QString& sql, const Params& params) {
  ResultPtr result(run(sql, params));
  const char* affected = PQcmdTuples(result.get());
  return *affected ? QByteArray(affected).toLongLong() : 0;
}

ResultSet Connection::Query(const QString& sql, const Params& params) {
  const ResultRows result(run(sql, params), dateOid_);
  ResultSet out;
  out.columns = result.columns();
  out.rows.resize(size_t(result.rowCount()));
  for (int row = 0; row < result.rowCount(); ++row) {
    Row& values = out.rows[size_t(row)];
    values.resize(size_t(result.columnCount()));
    result.readRow(row, values.data());
  }
  out.rowsAffected = result.rowsAffected();
  return out;
}

std::shared_ptr<ResultRows> Connection::QueryRows(const QString& sql, const Params& params) {
  return std::make_shared<ResultRows>(run(sql, params), dateOid_);
}

void Connection::runCommand(const char* sql) {
  ResultPtr result(PQexec(conn_, sql));
  if (!result || PQresultStatus(result.get()) != PGRES_COMMAND_OK) throw errorFromResult(result.get(), conn_);
}

void Connection::BeginTrans() {
  // A transaction ended behind the layer's back (a COMMIT sent as text, a
  // lost connection) leaves no savepoint to nest in.
  if (level_ > 0 && PQtransactionStatus(conn_) == PQTRANS_IDLE) level_ = 0;
  if (level_ == 0) {
    runCommand("BEGIN");
  } else {
    runCommand(QStringLiteral("SAVEPOINT sp_%1").arg(level_ + 1).toUtf8().constData());
  }
  ++level_;
}

void Connection::CommitTrans() {
  if (level_ == 0) throw EDatabaseError(QStringLiteral("No transaction is open"), Kind::Usage);
  const int level = level_--;
  if (level == 1) {
    // The server answers COMMIT of a failed transaction with a rollback and
    // no error: the caller's work is lost and must hear about it.
    ResultPtr result(PQexec(conn_, "COMMIT"));
    if (!result || PQresultStatus(result.get()) != PGRES_COMMAND_OK)
      throw errorFromResult(result.get(), conn_);
    if (qstrcmp(PQcmdStatus(result.get()), "ROLLBACK") == 0) {
      throw EDatabaseError(
          QStringLiteral("The transaction had failed and was rolled back; nothing was committed"),
          Kind::Other, QStringLiteral("25P02"));
    }
    return;
  }
  try {
    runCommand(QStringLiteral("RELEASE SAVEPOINT sp_%1").arg(level).toUtf8().constData());
  } catch (...) {
    ++level_;  // the savepoint is still there for the caller's rollback
    throw;
  }
}

void Connection::RollbackTrans() {
  if (level_ == 0) throw EDatabaseError(QStringLiteral("No transaction is open"), Kind::Usage);
  const int level = level_--;
  if (level == 1) {
    runCommand("ROLLBACK");
    return;
  }
  runCommand(
      QStringLiteral("ROLLBACK TO SAVEPOINT sp_%1; RELEASE SAVEPOINT sp_%1").arg(level).toUtf8().constData());
}

rtl::TDateTime Connection::ServerTime() {
  return Query(QStringLiteral("select localtimestamp")).rows.at(0).at(0).toDateTime();
}

int Connection::BackendPid() const {
  return PQbackendPID(conn_);
}

Savepoint::Savepoint(Connection& connection) : connection_(connection) {
  connection_.BeginTrans();
  name_ = QStringLiteral("sp_%1").arg(connection_.TransactionLevel());
}

Savepoint::~Savepoint() {
  if (!open_) return;
  try {
    rollback();
  } catch (...) {
    // The connection is broken; its owner finds out on the next statement.
  }
}

void Savepoint::release() {
  if (!open_) return;
  open_ = false;
  connection_.CommitTrans();
}

void Savepoint::rollback() {
  if (!open_) return;
  open_ = false;
  connection_.RollbackTrans();
}

}  // namespace kelpo::db
