// A grid over a data source: the DataSetModel in a table view whose current
// row follows the dataset's cursor and moves it, a click on a column title
// that sorts (ascending, then descending, then ascending), a read-only
// switch, ticked rows in a check column, and per-cell colours.
#pragma once

#include "platform/widgets/DataSetModel.h"

#include <QPointer>
#include <QTableView>
#include <functional>

namespace kelpo::widgets {

class DataSource;

class DBGrid : public QTableView {
  Q_OBJECT

 public:
  explicit DBGrid(QWidget* parent = nullptr);

  void SetDataSource(DataSource* source);
  DataSource* dataSource() const { return source_; }
  DataSetModel& Model() const { return *model_; }

  void SetColumns(std::vector<GridColumn> columns);
  void SetReadOnly(bool on);
  bool ReadOnly() const { return model_->ReadOnly(); }
  void SetCellColorHook(DataSetModel::CellColorHook hook) { model_->SetCellColorHook(std::move(hook)); }

  // Sorting by a click on a title; on by default.
  void SetTitleClickSorts(bool on) { titleClickSorts_ = on; }
  // Called after every title click, sorted or not, with the column.
  std::function<void(int column)> OnTitleClick;
  // The sort the last title click gave, and on which column.
  SortOrder LastSortOrder() const { return sortOrder_; }
  int SortedColumn() const { return sortedColumn_; }

 private:
  void titleClicked(int column);
  void applyColumnWidths();
  void followDataSet(int row);

  DataSetModel* model_;
  QPointer<DataSource> source_;
  bool titleClickSorts_ = true;
  bool following_ = false;
  SortOrder sortOrder_ = SortOrder::None;
  int sortedColumn_ = -1;
};

}  // namespace kelpo::widgets
