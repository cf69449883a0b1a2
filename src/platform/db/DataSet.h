// Rows held in memory behind a cursor, with the states browse, edit and
// insert, fields by name, events, locate, bookmarks, filter and sort. The
// subclasses say where the rows come from (MemDataSet: nowhere; Query: a
// SELECT) and where posted rows go (Query writes them to their table).
#pragma once

#include "platform/db/Field.h"
#include "platform/db/RowSource.h"
#include "platform/rtl/Variant.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kelpo::db {

class FilterExpression;

using Row = std::vector<rtl::Variant>;

enum DataSetState { dsInactive, dsBrowse, dsEdit, dsInsert, dsCalcFields };

enum LocateOption { loCaseInsensitive = 1, loPartialKey = 2 };
using LocateOptions = int;

// Identifies a row for as long as the rows are not read again; survives
// filter and sort changes. -1 is no row.
using TBookmark = int64_t;

enum class FieldKind { Data, Calculated };

// What data-aware controls and grid models over a dataset need to hear. Row
// numbers are 0-based positions among the visible rows. While controls are
// disabled nothing is heard; enabling them reports a state that changed
// meanwhile, then a reset.
class DataSetObserver {
 public:
  virtual ~DataSetObserver() = default;
  virtual void rowChanged(DataSet& dataSet) {}            // the cursor moved
  virtual void dataChanged(DataSet& dataSet, int row) {}  // values of one row changed
  virtual void reset(DataSet& dataSet) {}                 // rows, order or structure replaced
  virtual void stateChanged(DataSet& dataSet) {}          // inactive, browse, edit or insert
  // Called from the dataset's destructor: the observer may still call
  // RemoveObserver during the call, and must not touch the dataset after it.
  virtual void destroyed(DataSet& dataSet) {}
};

class DataSet {
 public:
  using Event = std::function<void(DataSet&)>;
  using FilterPredicate = std::function<bool(const DataSet&)>;

  DataSet();
  virtual ~DataSet();
  DataSet(const DataSet&) = delete;
  DataSet& operator=(const DataSet&) = delete;

  void Open();
  void Close();
  bool Active() const { return state_ != dsInactive; }
  void SetActive(bool active) { active ? Open() : Close(); }
  DataSetState State() const { return state_; }

  // Definitions of the fields that Open creates: for a MemDataSet every
  // field; for a query only calculated ones (the others come from the result).
  void AddField(const FieldDef& def);
  void AddField(const QString& name, rtl::Variant::Type type, int size = 0, FieldKind kind = FieldKind::Data);
  const std::vector<FieldDef>& FieldDefs() const { return fieldDefs_; }
  void ClearFieldDefs();

  int FieldCount() const { return int(fields_.size()); }
  Field& Fields(int index) const;
  Field& FieldByName(const QString& name) const;  // EDatabaseError (Kind::Usage) when absent
  Field* FindField(const QString& name) const;    // case-insensitive; null when absent

  void First();
  void Last();
  void Next();
  void Prior();
  int MoveBy(int distance);  // returns how many rows it moved
  bool Eof() const { return eof_; }
  bool Bof() const { return bof_; }
  int RecNo() const;  // 1-based; 0 when empty
  void SetRecNo(int recNo);
  int RecordCount() const { return int(view_.size()); }
  bool IsEmpty() const { return view_.empty(); }

  // Moves to the first visible row whose fields ("nome;idGrupo") hold the
  // values; false leaves the cursor where it was.
  virtual bool Locate(const QString& keyFields, const std::vector<rtl::Variant>& values,
                      LocateOptions options = 0);
  bool Locate(const QString& keyFields, const rtl::Variant& value, LocateOptions options = 0);
  // The value of resultField in the first row that matches, without moving; null when none.
  rtl::Variant Lookup(const QString& keyFields, const std::vector<rtl::Variant>& values,
                      const QString& resultField);
  rtl::Variant Lookup(const QString& keyFields, const rtl::Variant& value, const QString& resultField);

  TBookmark GetBookmark() const;
  // The bookmark of a visible row (0-based) without moving; -1 when out of range.
  TBookmark bookmarkAt(int row) const;
  void GotoBookmark(TBookmark bookmark);  // EDatabaseError when the row is gone or hidden
  bool BookmarkValid(TBookmark bookmark) const;

  // Reads the rows again, keeping the current row by its key values when the
  // dataset knows its key, else by position.
  void Refresh();

  // Filter text: comparisons, LIKE, IS [NOT] NULL, AND/OR/NOT, parentheses,
  // 'text', numbers, #dd/mm/yyyy# dates. Fixed texts only, never user input.
  void SetFilter(const QString& text);  // EDatabaseError (Kind::Usage) on a malformed text
  const QString& Filter() const { return filterText_; }
  void SetFilterPredicate(FilterPredicate predicate);
  void SetFiltered(bool filtered);
  bool Filtered() const { return filtered_; }

  // "f1, f2 DESC": ascending by default, nulls first when ascending, text by byte order.
  void SetSort(const QString& sort);
  const QString& Sort() const { return sortText_; }

  void Edit();
  void Append();
  void Insert();
  void Post();
  void Cancel();
  void Delete();
  bool Modified() const;
  // A read-only dataset refuses Edit, Append, Insert and Delete.
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
  bool ReadOnly() const { return readOnly_; }

  void DisableControls();
  void EnableControls();
  bool ControlsDisabled() const { return disableCount_ > 0; }
  void AddObserver(DataSetObserver* observer);
  void RemoveObserver(DataSetObserver* observer);

  Event BeforePost, AfterPost, BeforeDelete, AfterDelete, BeforeEdit, AfterEdit;
  Event BeforeInsert, AfterInsert, AfterScroll, OnNewRecord, BeforeCancel, AfterCancel;
  Event OnCalcFields;

  // Reading without moving the cursor (grid models, copies): row is a
  // 0-based position among the visible rows.
  const rtl::Variant& valueAt(int row, int field) const {
    return storedRow(view_[size_t(row)])[size_t(field)];
  }
  const Row& rowAt(int row) const { return storedRow(view_[size_t(row)]); }

  // Used by Field.
  const rtl::Variant& currentValue(int field) const;
  bool currentIsNull(int field) const;  // without decoding a row not read yet
  rtl::Variant oldValue(int field) const;
  void setFieldValue(int field, const rtl::Variant& value);

 protected:
  // Creates the fields and reads the rows (setFields, setRows).
  virtual void InternalOpen() = 0;
  virtual void InternalClose() {}
  // Writes a posted row: `before` is the stored row for an edit, null for an
  // insert; `assigned` flags the fields set since Edit/Insert. May update
  // `values` with what the store filled in. Throwing keeps the edit open.
  virtual void InternalPost(Row& values, const Row* before, const std::vector<bool>& assigned) {}
  virtual void InternalDelete(const Row& values) {}
  // Reads the rows again; the default keeps the rows and rebuilds the view.
  virtual void InternalRefresh();
  // Fields that identify a row across a refresh; empty: keep it by position.
  virtual QStringList RefreshKeyFields() const { return {}; }

  // Row bookkeeping for subclasses that index the rows.
  virtual void rowStored(int slot, const Row* before) {}
  virtual void rowRemoved(int slot, const Row& values) {}
  virtual void rowsReset() {}

  // Data fields first, then the calculated definitions. A repeated name gets
  // the suffix _1, _2, ... `hidden` extra values ride at the end of each row.
  void setFields(const std::vector<FieldDef>& dataFields, int hidden = 0);
  void setRows(std::vector<Row>&& rows);  // rows of the data fields (+ hidden)
  // The same rows, decoded when first read.
  void setRows(std::shared_ptr<const RowSource> source);
  void appendRow(Row&& row);  // a stored row, without events
  void clearRows();
  int rowWidth() const { return int(fields_.size()) + hidden_; }
  int currentSlot() const;
  const Row& slotRow(int slot) const { return storedRow(slot); }
  const std::vector<int>& viewSlots() const { return view_; }
  bool isDeleted(int slot) const { return deleted_[size_t(slot)] != 0; }
  int slotCount() const { return int(store_.size()); }
  // Moves to a visible position (or the first row when -1) and fires AfterScroll.
  void moveToPosition(int position);
  QList<int> fieldIndexes(const QString& names) const;  // "a;b" -> positions; raises when unknown
  bool rowMatches(const Row& row, const QList<int>& fields, const std::vector<rtl::Variant>& values,
                  LocateOptions options) const;
  void notifyReset();
  void checkActive() const;
  void checkBrowseMode();
  void checkWritable() const;

 private:
  friend class Field;
  struct SortKey {
    int field;
    bool descending;
  };

  // The stored row of a slot, decoding it from the row source on first read.
  const Row& storedRow(int slot) const {
    const Row& row = store_[size_t(slot)];
    return row.empty() && slot < lazyRows_ ? decodeRow(slot) : row;
  }
  const Row& decodeRow(int slot) const;
  void rowsReplaced();  // after setRows: bookkeeping, calculated fields, the view
  void rebuildView();
  void prepareView();  // binds the filter text and the sort to the fields
  bool passesFilter(const Row& row) const;
  void calculate(Row& row);
  void calculateAll();
  void doAfterScroll();
  void notifyRowChanged();
  void notifyDataChanged(int row);
  void notifyState();  // tells the observers the state when it differs from what they heard
  template <class Notify>
  void notifyObservers(Notify notify);
  int findInView(int slot) const;
  int locatePosition(const QList<int>& fields, const std::vector<rtl::Variant>& values,
                     LocateOptions options) const;
  void beginInsert(bool append);
  void checkRequired() const;
  void fire(const Event& event) {
    if (event) event(*this);
  }

  std::vector<FieldDef> fieldDefs_;
  std::vector<std::unique_ptr<Field>> fields_;
  int hidden_ = 0;
  bool hasCalculated_ = false;

  // Every row ever read, by slot; the first lazyRows_ slots start empty
  // and are decoded from rowSource_ when first read.
  mutable std::vector<Row> store_;
  std::shared_ptr<const RowSource> rowSource_;
  int lazyRows_ = 0;
  int calculatedCount_ = 0;
  std::vector<uint8_t> deleted_;  // per slot
  std::vector<int> order_;        // live slots in their natural order
  std::vector<int> view_;         // visible slots: order_ filtered and sorted
  int64_t generation_ = 0;        // bumped when rows are read again
  int cursor_ = -1;               // position in view_
  bool bof_ = true;
  bool eof_ = true;

  DataSetState state_ = dsInactive;
  Row buffer_;  // the row under edit or insert
  std::vector<bool> assigned_;
  int insertPosition_ = -1;       // view position the inserted row takes
  const Row* evalRow_ = nullptr;  // row read by fields while filtering or calculating
  Row* calcRow_ = nullptr;

  QString filterText_;
  std::shared_ptr<FilterExpression> filterExpression_;
  FilterPredicate filterPredicate_;
  bool filtered_ = false;
  QString sortText_;
  std::vector<SortKey> sortKeys_;

  bool readOnly_ = false;
  int disableCount_ = 0;
  DataSetState heardState_ = dsInactive;  // the state the observers were last told
  std::vector<DataSetObserver*> observers_;
};

}  // namespace kelpo::db
