// A working copy of a register's child rows: loaded into memory, changed by the user (rows
// added, changed, removed), and written back when the register is saved, all of it in the
// save's one transaction. Rows whose key the database gave are updated (only the columns that
// changed), rows added in the copy are inserted with the key the table gives and it is written
// back, rows removed are deleted. A row added in one copy carries a provisional negative key
// until the save; a child copy linked to it by a column has those keys replaced by the stored
// ones in the same save. A failed save leaves the database as it was and every copy exactly as
// the user left it.
#pragma once

#include "platform/db/Connection.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <map>
#include <vector>

namespace kelpo::db {

class WorkingCopy {
 public:
  // Table and column names come from the program's own declarations, never from data. `key`
  // is a bigint the table fills in on insert (a sequence default, an identity).
  WorkingCopy(QString table, QStringList columns, QString key = QStringLiteral("id"));

  // Reads the rows whose `parentColumn` holds `parentId`, in key order, discarding any change.
  void load(Connection& connection, const QString& parentColumn, const rtl::Variant& parentId);
  // The parent's key written into inserted rows: set it when the parent itself was new.
  void setParentId(const rtl::Variant& parentId) { parentId_ = parentId; }
  // `column` of this copy holds keys of `parent`'s rows, provisional ones included.
  void linkTo(const QString& column, const WorkingCopy& parent);

  int rowCount() const { return int(rows_.size()); }
  int64_t key(int row) const;  // negative while provisional
  const rtl::Variant& value(int row, const QString& column) const;
  void setValue(int row, const QString& column, const rtl::Variant& value);
  int append();  // a new row with the next provisional key; its index
  void remove(int row);
  bool isModified() const;

 private:
  struct Entry {
    int64_t key = 0;
    Row values;  // one per column
  };
  struct Link {
    int column;
    const WorkingCopy* parent;
  };
  // What a save will do, computed before anything is written so that a failure changes nothing.
  struct Plan {
    std::vector<Entry> rows;                // the rows as they will be after the save
    std::map<int64_t, int64_t> storedKeys;  // provisional -> stored
  };
  friend void saveWorkingCopies(Connection& connection, std::initializer_list<WorkingCopy*> copies);

  int columnIndex(const QString& column) const;
  void writeDeletes(Connection& connection) const;
  Plan writeRows(Connection& connection, const std::map<const WorkingCopy*, Plan>& earlier) const;

  QString table_;
  QStringList columns_;
  QString key_;
  QString parentColumn_;
  rtl::Variant parentId_;
  std::vector<Link> links_;
  std::vector<Entry> rows_;
  std::map<int64_t, Row> stored_;  // as loaded or last saved, by key
  int64_t nextProvisional_ = -1;
};

// Saves the copies in one transaction (a savepoint inside the caller's): deletes first, children
// before parents, then changes and inserts, parents before children. Copies are given parents
// first. On failure the transaction is rolled back, the copies are untouched and the error goes on.
void saveWorkingCopies(Connection& connection, std::initializer_list<WorkingCopy*> copies);

}  // namespace kelpo::db
