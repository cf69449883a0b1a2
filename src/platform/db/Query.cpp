#include "platform/db/Query.h"

#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/KeyProvider.h"
#include "platform/db/SelectText.h"
#include "platform/db/SqlQuote.h"

#include <optional>

namespace kelpo::db {

namespace {

[[noreturn]] void usageError(const QString& message) {
  throw EDatabaseError(message, EDatabaseError::Kind::Usage);
}

const QString kLocatorSql = QStringLiteral("cast(ctid as text)");

}  // namespace

Query::Query() = default;
Query::Query(Connection& connection) : connection_(&connection) {}
Query::~Query() = default;

void Query::SetConnection(Connection& connection) {
  Close();
  connection_ = &connection;
}

void Query::SetSQL(const QString& sql) {
  Close();
  sql_ = sql;
}

void Query::SetUpdateTable(const QString& table) {
  updateTable_ = table;
  target_ = {};
}

void Query::SetKeyFields(const QString& fields) {
  keyFields_ = fields;
  target_ = {};
}

void Query::SetUseRowLocator(bool use) {
  Close();
  useRowLocator_ = use;
}

void Query::SetKeyProvider(KeyProvider* provider) {
  keyProvider_ = provider;
  target_ = {};
}

Connection& Query::connection() const {
  if (!connection_) usageError(QStringLiteral("Query has no connection"));
  return *connection_;
}

int64_t Query::ExecSQL() {
  return connection().Execute(sql_, params_);
}

// The statement as sent: with the row locator as one more column.
QString Query::selectText() const {
  if (!useRowLocator_) return sql_;
  const SelectText info = analyseSelect(sql_);
  if (info.table.isEmpty())
    usageError(QStringLiteral("The row locator needs a SELECT from one table: %1").arg(sql_));
  return sql_.left(info.fromPosition) + QStringLiteral(", ") + kLocatorSql + QLatin1Char(' ') +
         sql_.mid(info.fromPosition);
}

void Query::InternalOpen() {
  ResultSet result = connection().Query(selectText(), params_);
  std::vector<FieldDef> defs;
  const size_t dataColumns = result.columns.size() - (useRowLocator_ ? 1 : 0);
  defs.reserve(dataColumns);
  for (size_t i = 0; i < dataColumns; ++i) {
    const Column& c = result.columns[i];
    FieldDef def;
    def.name = c.name;
    def.type = c.type;
    def.size = c.size;
    defs.push_back(def);
  }
  setFields(defs, useRowLocator_ ? 1 : 0);
  setRows(std::move(result.rows));
  target_ = {};
}

void Query::InternalClose() {
  target_ = {};
}

void Query::InternalRefresh() {
  ResultSet result = connection().Query(selectText(), params_);
  const size_t expected = size_t(FieldCount()) + (useRowLocator_ ? 1 : 0);
  size_t calculated = 0;
  for (int i = 0; i < FieldCount(); ++i) calculated += Fields(i).Calculated() ? 1 : 0;
  if (result.columns.size() + calculated != expected)
    usageError(QStringLiteral("The columns of the query changed on refresh"));
  setRows(std::move(result.rows));
}

QStringList Query::RefreshKeyFields() const {
  if (!keyFields_.isEmpty()) return keyFields_.split(QLatin1Char(';'), Qt::SkipEmptyParts);
  try {
    const Target& t = const_cast<Query*>(this)->target();
    QStringList names;
    for (int k : t.keys) names << Fields(k).FieldName();
    return names;
  } catch (const EDatabaseError&) {
    return {};  // not writable: keep the row by position
  }
}

const Query::Target& Query::target() {
  if (target_.resolved) return target_;
  Target t;
  t.table = updateTable_.isEmpty() ? analyseSelect(sql_).table : quoteQualifiedName(updateTable_);
  if (t.table.isEmpty())
    usageError(QStringLiteral("Cannot tell which table to write: the query reads more than one table "
                              "(set the update table): %1")
                   .arg(sql_));
  const ResultSet cols =
      connection().Query(QStringLiteral("select attname from pg_attribute where attrelid = to_regclass(:t)"
                                        " and attnum > 0 and not attisdropped"),
                         Params{{QStringLiteral("t"), t.table}});
  if (cols.rows.empty()) usageError(QStringLiteral("Table %1 not found").arg(t.table));
  t.column.resize(size_t(FieldCount()));
  for (int i = 0; i < FieldCount(); ++i) {
    if (Fields(i).Calculated()) continue;
    for (const Row& r : cols.rows)
      if (r[0].toString() == Fields(i).FieldName()) t.column[size_t(i)] = quoteName(r[0].toString());
  }
  const QStringList keys = !keyFields_.isEmpty() ? keyFields_.split(QLatin1Char(';'), Qt::SkipEmptyParts)
                           : keyProvider_        ? keyProvider_->KeyFields(connection(), t.table)
                                                 : GetKeyProvider().KeyFields(connection(), t.table);
  for (const QString& k : keys) {
    const Field* f = FindField(k.trimmed());
    if (!f || t.column[size_t(f->Index())].isEmpty())
      usageError(
          QStringLiteral("Key column %1 of table %2 is not among the query's columns").arg(k, t.table));
    t.keys.push_back(f->Index());
  }
  if (t.keys.empty() && !useRowLocator_)
    usageError(QStringLiteral("Table %1 has no key: cannot write its rows (give the key fields or read the "
                              "row locator)")
                   .arg(t.table));
  t.resolved = true;
  target_ = std::move(t);
  return target_;
}

// "where k1 = :k0 and ..." on the row's stored key values, or its locator.
QString Query::whereRow(const Row& values, Params& params) const {
  QStringList terms;
  if (target_.keys.empty()) {
    terms << QStringLiteral("ctid = :k0");
    params.set(QStringLiteral("k0"), values[size_t(FieldCount())]);
  }
  for (size_t i = 0; i < target_.keys.size(); ++i) {
    const int f = target_.keys[i];
    terms << QStringLiteral("%1 = :k%2").arg(target_.column[size_t(f)]).arg(i);
    params.set(QStringLiteral("k%1").arg(i), values[size_t(f)]);
  }
  return QStringLiteral(" where ") + terms.join(QLatin1String(" and "));
}

void Query::checkOneRow(int64_t affected, const char* what) const {
  if (affected == 1) return;
  throw EDatabaseError(QStringLiteral("Could not %1 the row of %2: it was changed or deleted by another user "
                                      "(%3 rows matched)")
                           .arg(QLatin1String(what), target_.table)
                           .arg(affected),
                       EDatabaseError::Kind::Other);
}

void Query::InternalPost(Row& values, const Row* before, const std::vector<bool>& assigned) {
  const Target& t = target();
  Connection& conn = connection();
  Params params;
  QString sql;
  QStringList returning;
  std::vector<int> returned;  // field of each RETURNING column
  if (before) {
    QStringList sets;
    for (int i = 0; i < FieldCount(); ++i) {
      if (t.column[size_t(i)].isEmpty() || !assigned[size_t(i)] || values[size_t(i)] == (*before)[size_t(i)])
        continue;
      sets << QStringLiteral("%1 = :v%2").arg(t.column[size_t(i)]).arg(i);
      params.set(QStringLiteral("v%1").arg(i), values[size_t(i)]);
    }
    if (sets.isEmpty()) return;
    sql = QStringLiteral("update %1 set %2").arg(t.table, sets.join(QLatin1String(", "))) +
          whereRow(*before, params);
  } else {
    QStringList columns, markers;
    for (int i = 0; i < FieldCount(); ++i) {
      if (t.column[size_t(i)].isEmpty()) continue;
      returning << t.column[size_t(i)];
      returned.push_back(i);
      if (!assigned[size_t(i)] && values[size_t(i)].isNull()) continue;
      columns << t.column[size_t(i)];
      markers << QStringLiteral(":v%1").arg(i);
      params.set(QStringLiteral("v%1").arg(i), values[size_t(i)]);
    }
    sql = columns.isEmpty()
              ? QStringLiteral("insert into %1 default values").arg(t.table)
              : QStringLiteral("insert into %1 (%2) values (%3)")
                    .arg(t.table, columns.join(QLatin1String(", ")), markers.join(QLatin1String(", ")));
  }
  if (useRowLocator_) returning << kLocatorSql;
  if (!returning.isEmpty()) sql += QStringLiteral(" returning ") + returning.join(QLatin1String(", "));

  // Inside a transaction a failed statement must not spoil the caller's work.
  std::optional<Savepoint> savepoint;
  if (conn.InTransaction()) savepoint.emplace(conn);
  const ResultSet result = conn.Query(sql, params);
  checkOneRow(returning.isEmpty() ? result.rowsAffected : int64_t(result.rows.size()),
              before ? "update" : "insert");
  if (savepoint) savepoint->release();
  if (returning.isEmpty()) return;
  const Row& row = result.rows.front();
  for (size_t i = 0; i < returned.size(); ++i) values[size_t(returned[i])] = row[i];
  if (useRowLocator_) values[size_t(FieldCount())] = row.back();
}

void Query::InternalDelete(const Row& values) {
  target();
  Connection& conn = connection();
  Params params;
  const QString sql = QStringLiteral("delete from %1").arg(target_.table) + whereRow(values, params);
  std::optional<Savepoint> savepoint;
  if (conn.InTransaction()) savepoint.emplace(conn);
  checkOneRow(conn.Execute(sql, params), "delete");
  if (savepoint) savepoint->release();
}

}  // namespace kelpo::db
