#include "platform/db/Query.h"

#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/KeyProvider.h"
#include "platform/db/ResultRows.h"
#include "platform/db/SelectText.h"
#include "platform/db/SqlParams.h"
#include "platform/db/SqlQuote.h"

#include <algorithm>
#include <optional>

namespace kelpo::db {

namespace {

[[noreturn]] void usageError(const QString& message) {
  throw EDatabaseError(message, EDatabaseError::Kind::Usage);
}

const QString kLocatorSql = QStringLiteral("cast(ctid as text)");

}  // namespace

// Hears the master dataset on behalf of the detail query.
class Query::MasterLink : public DataSetObserver {
 public:
  explicit MasterLink(Query& detail) : detail_(detail) {}
  void rowChanged(DataSet&) override { detail_.masterChanged(); }
  void reset(DataSet&) override { detail_.masterChanged(); }
  void destroyed(DataSet&) override {
    // The detail keeps its rows and its own parameters.
    detail_.master_ = nullptr;
    detail_.closedByMaster_ = false;
  }

 private:
  Query& detail_;
};

Query::Query() = default;
Query::Query(Connection& connection) : connection_(&connection) {}
Query::~Query() {
  if (master_) master_->RemoveObserver(masterLink_.get());
}

void Query::SetMasterSource(DataSet* master) {
  if (master == master_) return;
  for (DataSet* d = master; d;) {
    if (d == this) usageError(QStringLiteral("A query cannot be its own master, directly or through others"));
    auto* q = dynamic_cast<Query*>(d);
    d = q ? q->master_ : nullptr;
  }
  if (master_) master_->RemoveObserver(masterLink_.get());
  master_ = master;
  closedByMaster_ = false;
  if (!master_) return;
  if (!masterLink_) masterLink_ = std::make_unique<MasterLink>(*this);
  master_->AddObserver(masterLink_.get());
}

void Query::SetParamTypes(std::vector<rtl::Variant::Type> types) {
  paramTypes_ = std::move(types);
}

void Query::SetEnableBCD(bool enable) {
  if (enable == enableBcd_) return;
  Close();
  enableBcd_ = enable;
}

// The master moved, was read again, opened or closed.
void Query::masterChanged() {
  if (!master_) return;
  if (!master_->Active()) {
    if (Active()) {
      Close();
      closedByMaster_ = true;
    }
    return;
  }
  if (!Active() && !closedByMaster_) return;  // a detail never opened stays closed
  closedByMaster_ = false;
  Close();
  Open();
}

// One value per marker, in the markers' order: the caller's value when the
// parameters give one, else the master's field of that name; then converted
// to the marker's type.
Params Query::boundParams() const {
  if (!master_ && paramTypes_.empty()) return params_;
  const QStringList markers = cachedSqlParams(sql_)->names;
  Params out;
  int nextUnnamed = 0;
  auto takeUnnamed = [&]() -> int {
    while (nextUnnamed < params_.size() && !params_.nameAt(nextUnnamed).isEmpty()) ++nextUnnamed;
    return nextUnnamed < params_.size() ? nextUnnamed++ : -1;
  };
  for (qsizetype i = 0; i < markers.size(); ++i) {
    int index = params_.indexOf(markers[i]);
    if (index < 0) index = takeUnnamed();
    if (index >= 0 && params_.isArrayAt(index)) {
      out.addArray(params_.arrayAt(index));
      continue;
    }
    rtl::Variant value;
    if (index >= 0) {
      value = params_.valueAt(index);
    } else {
      const Field* field = master_ && master_->Active() ? master_->FindField(markers[i]) : nullptr;
      if (!field)
        throw EDatabaseError(QStringLiteral("No value for parameter :%1").arg(markers[i]),
                             EDatabaseError::Kind::Usage);
      value = field->Value();
    }
    if (size_t(i) < paramTypes_.size()) value = Field::convert(value, paramTypes_[size_t(i)]);
    out.add(std::move(value));
  }
  return out;
}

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
  return connection().Execute(sql_, boundParams());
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

// The result's rows stay as the server sent them until read.
std::shared_ptr<ResultRows> Query::readRows() {
  std::shared_ptr<ResultRows> rows = connection().QueryRows(selectText(), boundParams());
  if (!enableBcd_) rows->readMoneyAsFloat();
  return rows;
}

void Query::InternalOpen() {
  std::shared_ptr<ResultRows> rows = readRows();
  std::vector<FieldDef> defs;
  const size_t dataColumns = rows->columns().size() - (useRowLocator_ ? 1 : 0);
  defs.reserve(dataColumns);
  sources_.clear();
  for (size_t i = 0; i < dataColumns; ++i) {
    const Column& c = rows->columns()[i];
    sources_.emplace_back(c.tableOid, c.tableColumn);
    FieldDef def;
    def.name = c.name;
    def.type = c.type;
    def.size = c.size;
    defs.push_back(def);
  }
  setFields(defs, useRowLocator_ ? 1 : 0);
  setRows(std::shared_ptr<const RowSource>(std::move(rows)));
  target_ = {};
}

void Query::InternalClose() {
  target_ = {};
}

void Query::InternalRefresh() {
  std::shared_ptr<ResultRows> rows = readRows();
  const size_t expected = size_t(FieldCount()) + (useRowLocator_ ? 1 : 0);
  size_t calculated = 0;
  for (int i = 0; i < FieldCount(); ++i) calculated += Fields(i).Calculated() ? 1 : 0;
  if (rows->columns().size() + calculated != expected)
    usageError(QStringLiteral("The columns of the query changed on refresh"));
  setRows(std::shared_ptr<const RowSource>(std::move(rows)));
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
  const ResultSet cols = connection().Query(
      QStringLiteral("select attname, attnum::int8, attrelid::int8 from pg_attribute where attrelid = "
                     "to_regclass(:t) and attnum > 0 and not attisdropped"),
      Params{{QStringLiteral("t"), t.table}});
  if (cols.rows.empty()) usageError(QStringLiteral("Table %1 not found").arg(t.table));
  const unsigned tableOid = unsigned(cols.rows[0][2].toInt64());
  t.column.resize(size_t(FieldCount()));
  // Each field writes the column it was read from, by the server's account
  // of the result; a column read twice (a self-join) only through the field
  // that bears its name.
  std::vector<QString> source(static_cast<size_t>(FieldCount()));
  for (int i = 0; i < FieldCount(); ++i) {
    if (Fields(i).Calculated() || size_t(i) >= sources_.size() || sources_[size_t(i)].first != tableOid)
      continue;
    for (const Row& r : cols.rows)
      if (r[1].toInt64() == sources_[size_t(i)].second) source[size_t(i)] = r[0].toString();
  }
  for (int i = 0; i < FieldCount(); ++i) {
    if (source[size_t(i)].isEmpty()) continue;
    const auto readers = std::count(source.begin(), source.end(), source[size_t(i)]);
    if (readers == 1 || Fields(i).FieldName() == source[size_t(i)])
      t.column[size_t(i)] = quoteName(source[size_t(i)]);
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
    // What the server changed on its own (triggers, rounding) reads back.
    for (int i = 0; i < FieldCount(); ++i) {
      if (t.column[size_t(i)].isEmpty()) continue;
      returning << t.column[size_t(i)];
      returned.push_back(i);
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
