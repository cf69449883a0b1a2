// A dataset over a statement on a Connection. Open reads every row (a client
// cursor); Post and Delete write through to the one table the SELECT reads,
// found by its key columns, or by the row locator ctid read with the row
// when the table has no key. Values always travel as bound parameters.
#pragma once

#include "platform/db/DataSet.h"
#include "platform/db/Params.h"

#include <QStringList>

namespace kelpo::db {

class Connection;
class KeyProvider;

class Query : public DataSet {
 public:
  Query();
  explicit Query(Connection& connection);
  ~Query() override;

  void SetConnection(Connection& connection);
  Connection* GetConnection() const { return connection_; }

  // Changing the text closes the query; the parameters stay.
  void SetSQL(const QString& sql);
  const QString& SQL() const { return sql_; }
  Params& Parameters() { return params_; }

  int64_t ExecSQL();  // rows affected

  // The table written by Post/Delete; empty takes it from a one-table SELECT.
  void SetUpdateTable(const QString& table);
  // Key fields ("id" or "a;b"); empty asks the key provider.
  void SetKeyFields(const QString& fields);
  // Reads ctid with every row so that a table without a key can be written.
  void SetUseRowLocator(bool use);
  void SetKeyProvider(KeyProvider* provider);  // null uses the registered one

 protected:
  void InternalOpen() override;
  void InternalClose() override;
  void InternalPost(Row& values, const Row* before, const std::vector<bool>& assigned) override;
  void InternalDelete(const Row& values) override;
  void InternalRefresh() override;
  QStringList RefreshKeyFields() const override;

 private:
  struct Target {
    bool resolved = false;
    QString table;                // quoted
    std::vector<QString> column;  // per field: quoted column, empty when not a column of the table
    std::vector<int> keys;        // key fields; empty writes through the row locator
  };

  Connection& connection() const;
  QString selectText() const;
  const Target& target();
  QString whereRow(const Row& values, Params& params) const;
  void checkOneRow(int64_t affected, const char* what) const;

  Connection* connection_ = nullptr;
  QString sql_;
  Params params_;
  QString updateTable_;
  QString keyFields_;
  bool useRowLocator_ = false;
  KeyProvider* keyProvider_ = nullptr;
  Target target_;
};

}  // namespace kelpo::db
