// A dataset over a statement on a Connection. Open reads every row (a client
// cursor); Post and Delete write through to the one table the SELECT reads,
// found by its key columns, or by the row locator ctid read with the row
// when the table has no key. Values always travel as bound parameters.
#pragma once

#include "platform/db/DataSet.h"
#include "platform/db/Params.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace kelpo::db {

class Connection;
class KeyProvider;
class ResultRows;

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
  // Only fields read straight from a column of that table are written (an
  // expression or another table's column never is); a column read by more
  // than one field writes through the one named as the column only.
  void SetUpdateTable(const QString& table);
  // Key fields ("id" or "a;b"); empty asks the key provider.
  void SetKeyFields(const QString& fields);
  // Reads ctid with every row so that a table without a key can be written.
  void SetUseRowLocator(bool use);
  void SetKeyProvider(KeyProvider* provider);  // null uses the registered one

  // Master/detail: the markers that the parameters leave without a value take
  // the master's current-row field of the same name (case-insensitive). An
  // open detail reads again when the master's current row changes, and
  // closes with the master (opening again when the master opens again).
  // Null detaches; either dataset may be destroyed first.
  void SetMasterSource(DataSet* master);
  DataSet* MasterSource() const { return master_; }
  // The type each marker's value is converted to before binding, by position
  // of the marker in the text; Null (or no entry) leaves the value as it is.
  void SetParamTypes(std::vector<rtl::Variant::Type> types);
  const std::vector<rtl::Variant::Type>& ParamTypes() const { return paramTypes_; }
  // On (the default) decimal columns read as exact Currency values; off they
  // read as Float.
  void SetEnableBCD(bool enable);
  bool EnableBCD() const { return enableBcd_; }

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

  class MasterLink;
  friend class MasterLink;

  Connection& connection() const;
  Params boundParams() const;  // the parameters with master values and types applied
  void masterChanged();
  std::shared_ptr<ResultRows> readRows();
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
  DataSet* master_ = nullptr;
  std::unique_ptr<MasterLink> masterLink_;
  bool closedByMaster_ = false;
  std::vector<rtl::Variant::Type> paramTypes_;
  bool enableBcd_ = true;
  // Per field of the open result: the table and attribute it reads (0 for
  // an expression), so that only a field read from the update table writes.
  std::vector<std::pair<unsigned, int>> sources_;
};

}  // namespace kelpo::db
