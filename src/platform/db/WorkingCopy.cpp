#include "platform/db/WorkingCopy.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/SqlQuote.h"

#include <algorithm>

namespace kelpo::db {

namespace {

[[noreturn]] void usage(const QString& message) {
  throw EDatabaseError(message, EDatabaseError::Kind::Usage);
}

bool sameValue(const rtl::Variant& a, const rtl::Variant& b) {
  if (a.isNull() || b.isNull()) return a.isNull() == b.isNull();
  return a.type() == b.type() ? a == b : a.toString() == b.toString();
}

QString marker(int i) {
  return QStringLiteral(":c%1").arg(i);
}

}  // namespace

WorkingCopy::WorkingCopy(QString table, QStringList columns, QString key)
    : table_(std::move(table)), columns_(std::move(columns)), key_(std::move(key)) {
  if (columns_.contains(key_, Qt::CaseInsensitive))
    usage(QStringLiteral("The key %1 is kept apart from the columns of a working copy").arg(key_));
}

void WorkingCopy::load(Connection& connection, const QString& parentColumn, const rtl::Variant& parentId) {
  QStringList names{quoteName(key_)};
  for (const QString& c : columns_) names << quoteName(c);
  const ResultSet r = connection.Query(
      QStringLiteral("select %1 from %2 where %3 = :pai order by 1")
          .arg(names.join(QStringLiteral(", ")), quoteQualifiedName(table_), quoteName(parentColumn)),
      {{QStringLiteral("pai"), parentId}});
  parentColumn_ = parentColumn;
  parentId_ = parentId;
  rows_.clear();
  stored_.clear();
  nextProvisional_ = -1;
  for (const Row& row : r.rows) {
    Entry e{row.at(0).toInt64(), Row(row.begin() + 1, row.end())};
    stored_[e.key] = e.values;
    rows_.push_back(std::move(e));
  }
}

void WorkingCopy::linkTo(const QString& column, const WorkingCopy& parent) {
  links_.push_back({columnIndex(column), &parent});
}

int WorkingCopy::columnIndex(const QString& column) const {
  for (int i = 0; i < columns_.size(); ++i)
    if (columns_[i].compare(column, Qt::CaseInsensitive) == 0) return i;
  usage(QStringLiteral("%1 is not a column of the working copy of %2").arg(column, table_));
}

int64_t WorkingCopy::key(int row) const {
  return rows_.at(size_t(row)).key;
}

const rtl::Variant& WorkingCopy::value(int row, const QString& column) const {
  return rows_.at(size_t(row)).values.at(size_t(columnIndex(column)));
}

void WorkingCopy::setValue(int row, const QString& column, const rtl::Variant& value) {
  rows_.at(size_t(row)).values.at(size_t(columnIndex(column))) = value;
}

int WorkingCopy::append() {
  rows_.push_back({nextProvisional_--, Row(size_t(columns_.size()))});
  return rowCount() - 1;
}

void WorkingCopy::remove(int row) {
  rows_.erase(rows_.begin() + row);
}

bool WorkingCopy::isModified() const {
  if (rows_.size() != stored_.size()) return true;
  for (const Entry& e : rows_) {
    const auto it = stored_.find(e.key);
    if (it == stored_.end()) return true;
    for (size_t i = 0; i < e.values.size(); ++i)
      if (!sameValue(e.values[i], it->second[i])) return true;
  }
  return false;
}

void WorkingCopy::writeDeletes(Connection& connection) const {
  std::vector<rtl::Variant> gone;
  for (const auto& [key, values] : stored_)
    if (std::none_of(rows_.begin(), rows_.end(), [k = key](const Entry& e) { return e.key == k; }))
      gone.emplace_back(key);
  if (gone.empty()) return;
  Params p;
  p.setArray(QStringLiteral("chaves"), std::move(gone));
  connection.Execute(QStringLiteral("delete from %1 where %2 = any(:chaves)")
                         .arg(quoteQualifiedName(table_), quoteName(key_)),
                     p);
}

WorkingCopy::Plan WorkingCopy::writeRows(Connection& connection,
                                         const std::map<const WorkingCopy*, Plan>& earlier) const {
  Plan plan;
  plan.rows = rows_;
  // Provisional keys of parents saved before this copy become their stored keys.
  for (const Link& link : links_) {
    const auto parent = earlier.find(link.parent);
    if (parent == earlier.end())
      usage(QStringLiteral("The working copy of %1 is saved before its parent").arg(table_));
    for (Entry& e : plan.rows) {
      rtl::Variant& v = e.values[size_t(link.column)];
      if (v.isNull() || v.toInt64() >= 0) continue;
      const auto stored = parent->second.storedKeys.find(v.toInt64());
      if (stored == parent->second.storedKeys.end())
        usage(QStringLiteral("%1 of %2 refers to a new row that is not in its parent")
                  .arg(columns_[link.column], table_));
      v = rtl::Variant(stored->second);
    }
  }
  const QString table = quoteQualifiedName(table_);
  for (Entry& e : plan.rows) {
    const auto before = stored_.find(e.key);
    Params p;
    QStringList assignments;
    if (before != stored_.end()) {
      for (int i = 0; i < columns_.size(); ++i) {
        if (sameValue(e.values[size_t(i)], before->second[size_t(i)])) continue;
        assignments << quoteName(columns_[i]) + QStringLiteral(" = ") + marker(i);
        p.set(marker(i).mid(1), e.values[size_t(i)]);
      }
      if (assignments.isEmpty()) continue;
      p.set(QStringLiteral("chave"), e.key);
      const int64_t n =
          connection.Execute(QStringLiteral("update %1 set %2 where %3 = :chave")
                                 .arg(table, assignments.join(QStringLiteral(", ")), quoteName(key_)),
                             p);
      if (n != 1)
        throw EDatabaseError(
            QStringLiteral("O registro %1 de %2 foi excluído por outro usuário.").arg(e.key).arg(table_),
            EDatabaseError::Kind::Other);
      continue;
    }
    QStringList names, markers;
    for (int i = 0; i < columns_.size(); ++i) {
      names << quoteName(columns_[i]);
      markers << marker(i);
      p.set(marker(i).mid(1), e.values[size_t(i)]);
    }
    if (!parentColumn_.isEmpty() && !columns_.contains(parentColumn_, Qt::CaseInsensitive)) {
      names << quoteName(parentColumn_);
      markers << QStringLiteral(":pai");
      p.set(QStringLiteral("pai"), parentId_);
    }
    const ResultSet r = connection.Query(QStringLiteral("insert into %1 (%2) values (%3) returning %4")
                                             .arg(table, names.join(QStringLiteral(", ")),
                                                  markers.join(QStringLiteral(", ")), quoteName(key_)),
                                         p);
    const int64_t stored = r.rows.at(0).at(0).toInt64();
    plan.storedKeys[e.key] = stored;
    e.key = stored;
  }
  return plan;
}

void saveWorkingCopies(Connection& connection, std::initializer_list<WorkingCopy*> copies) {
  std::map<const WorkingCopy*, WorkingCopy::Plan> plans;
  connection.BeginTrans();
  try {
    for (auto it = std::rbegin(copies); it != std::rend(copies); ++it) (*it)->writeDeletes(connection);
    for (WorkingCopy* copy : copies) plans[copy] = copy->writeRows(connection, plans);
    connection.CommitTrans();
  } catch (...) {
    connection.RollbackTrans();
    throw;
  }
  // Written: the copies take the stored keys and start again from what is stored now.
  for (WorkingCopy* copy : copies) {
    copy->rows_ = std::move(plans[copy].rows);
    copy->stored_.clear();
    for (const auto& e : copy->rows_) copy->stored_[e.key] = e.values;
  }
}

}  // namespace kelpo::db
