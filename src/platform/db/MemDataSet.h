// A dataset that lives only in memory: fields from AddField, rows from
// Append/Post or copied from another dataset, and named indexes that give
// an order and a binary-search Locate over their fields.
#pragma once

#include "platform/db/DataSet.h"

namespace kelpo::db {

enum IndexOption { ixDescending = 1, ixCaseInsensitive = 2 };
using IndexOptions = int;

class MemDataSet : public DataSet {
 public:
  MemDataSet();
  ~MemDataSet() override;

  void CreateDataSet();  // opens empty with the field definitions
  void EmptyDataSet();   // drops every row, stays open

  void AddIndex(const QString& name, const QString& fields, IndexOptions options = 0);
  void DeleteIndex(const QString& name);
  // Orders the rows by the named index; empty restores the natural order.
  void SetIndexName(const QString& name);
  const QString& IndexName() const { return indexName_; }

  // The field definitions of `source` (calculated ones become data fields).
  void CopyStructure(const DataSet& source);
  // Replaces the rows with the visible rows of `source`, fields matched by
  // name; takes the structure of `source` first when none is defined.
  void CopyFrom(const DataSet& source);
  void LoadFromDataSet(const DataSet& source) { CopyFrom(source); }

  // Uses an index whose leading fields are `keyFields` when one exists.
  bool Locate(const QString& keyFields, const std::vector<rtl::Variant>& values,
              LocateOptions options = 0) override;
  using DataSet::Locate;

 protected:
  void InternalOpen() override;
  void rowStored(int slot, const Row* before) override;
  void rowRemoved(int slot, const Row& values) override;
  void rowsReset() override;

 private:
  struct Index {
    QString name;
    QString fieldNames;
    IndexOptions options = 0;
    QList<int> fields;         // resolved on first use after Open
    std::vector<int> entries;  // live slots in index order
    bool dirty = true;
  };

  Index* findIndex(const QString& name);
  void ensureIndex(Index& index);
  int compareSlots(const Index& index, int a, int b) const;
  void insertIntoIndex(Index& index, int slot);

  std::vector<Index> indexes_;
  QString indexName_;
  bool bulkLoading_ = false;
};

}  // namespace kelpo::db
