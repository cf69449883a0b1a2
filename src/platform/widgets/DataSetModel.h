// A table model over a DataSet: one row per visible row (plus the record
// being inserted), columns by field name with their titles and display
// formats, values written back through the dataset's edit, the current
// row reported as the dataset moves, sorting by a column, a check column
// (a column without field) that ticks rows, and a hook that colours cells.
// The model reads rows without moving the cursor, and a dataset destroyed
// first leaves it empty.
#pragma once

#include "platform/db/DataSet.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QPointer>
#include <functional>
#include <set>
#include <vector>

namespace kelpo::widgets {

class DataSource;

struct GridColumn {
  GridColumn() = default;
  GridColumn(QString field, QString caption = {}, int columnWidth = 0, QString format = {})
      : fieldName(std::move(field)),
        title(std::move(caption)),
        width(columnWidth),
        displayFormat(std::move(format)) {}

  QString fieldName;      // empty: the check column
  QString title;          // empty: the field name
  int width = 0;          // 0: the view's default
  QString displayFormat;  // "#,##0.00", "dd/mm/yyyy"; empty: the field's own text
  bool readOnly = false;
  Qt::Alignment alignment = {};  // none: numbers right, the rest left
};

enum class SortOrder { None, Ascending, Descending };

class DataSetModel : public QAbstractTableModel, public db::DataSetObserver {
  Q_OBJECT

 public:
  using CellColorHook = std::function<void(int row, int column, QColor& background, QColor& foreground)>;

  explicit DataSetModel(QObject* parent = nullptr);
  ~DataSetModel() override;

  void SetDataSet(db::DataSet* dataSet);
  db::DataSet* DataSet() const { return dataSet_; }
  // Puts the dataset into edit through the data source's AutoEdit.
  void SetDataSource(DataSource* source);

  // Explicit columns; without them every field is a column, rebuilt as the dataset reopens.
  void SetColumns(std::vector<GridColumn> columns);
  const std::vector<GridColumn>& Columns() const { return columns_; }
  int FieldIndex(int column) const;  // -1: the check column or a field the dataset lacks
  bool IsCheckColumn(int column) const;

  void SetReadOnly(bool on) { readOnly_ = on; }
  bool ReadOnly() const { return readOnly_; }
  void SetCellColorHook(CellColorHook hook) { cellColor_ = std::move(hook); }

  // First call on a column sorts ascending, the next descending, then
  // ascending again; calculated columns and the check column do not sort.
  SortOrder ToggleSort(int column);

  // The visible row of the dataset's cursor; -1 when none.
  int CurrentRow() const;
  // Moves the dataset's cursor to a row (a pending edit is posted first).
  void SetCurrentRow(int row);

  // Ticked rows, kept by bookmark so that sorting and filtering keep them.
  bool IsRowSelected(int row) const;
  void SetRowSelected(int row, bool selected);
  void SelectAllRows(bool selected);
  std::vector<db::TBookmark> SelectedBookmarks() const;
  int SelectedCount() const { return int(selected_.size()); }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // The text a cell shows.
  QString CellText(int row, int column) const;
  // A field's value on a visible row, without moving the dataset's cursor.
  const rtl::Variant& RowValue(int row, int field) const { return cellValue(row, field); }

 signals:
  void currentRowChanged(int row);

 protected:
  void rowChanged(db::DataSet& dataSet) override;
  void dataChanged(db::DataSet& dataSet, int row) override;
  void reset(db::DataSet& dataSet) override;
  void stateChanged(db::DataSet& dataSet) override;
  void destroyed(db::DataSet& dataSet) override;

 private:
  void resolveColumns();
  const rtl::Variant& cellValue(int row, int field) const;
  int insertRow() const;  // the row of the record being inserted; -1 when none
  db::TBookmark bookmarkAt(int row) const;
  void resetRows();

  db::DataSet* dataSet_ = nullptr;
  QPointer<DataSource> source_;
  std::vector<GridColumn> columns_;
  std::vector<int> fieldIndex_;
  bool defaultColumns_ = true;
  bool readOnly_ = false;
  CellColorHook cellColor_;
  std::set<db::TBookmark> selected_;
  bool insertShown_ = false;  // the views were told of a row for the record being inserted
};

}  // namespace kelpo::widgets
