#include "platform/widgets/DBGrid.h"

#include "platform/widgets/DataSource.h"
#include "platform/widgets/MessageDialogs.h"

#include <QHeaderView>

namespace kelpo::widgets {

DBGrid::DBGrid(QWidget* parent) : QTableView(parent), model_(new DataSetModel(this)) {
  setModel(model_);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  verticalHeader()->hide();
  horizontalHeader()->setSectionsClickable(true);
  horizontalHeader()->setHighlightSections(false);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &DBGrid::titleClicked);
  connect(model_, &DataSetModel::currentRowChanged, this, &DBGrid::followDataSet);
  connect(model_, &QAbstractItemModel::modelReset, this, &DBGrid::applyColumnWidths);
  connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            if (following_ || !current.isValid()) return;
            try {
              model_->SetCurrentRow(current.row());
            } catch (const std::exception& e) {
              // The dataset refused to leave its row (a post failed): stay there.
              followDataSet(model_->CurrentRow());
              ShowException(e);
            }
          });
}

void DBGrid::SetDataSource(DataSource* source) {
  if (source_) disconnect(source_, nullptr, this, nullptr);
  source_ = source;
  model_->SetDataSource(source);
  model_->SetDataSet(source ? source->DataSet() : nullptr);
  if (source_)
    connect(source_, &DataSource::dataSetChange, this, [this] { model_->SetDataSet(source_->DataSet()); });
}

void DBGrid::SetColumns(std::vector<GridColumn> columns) {
  model_->SetColumns(std::move(columns));
  applyColumnWidths();
  followDataSet(model_->CurrentRow());
}

void DBGrid::SetReadOnly(bool on) {
  model_->SetReadOnly(on);
}

void DBGrid::applyColumnWidths() {
  const auto& columns = model_->Columns();
  for (size_t c = 0; c < columns.size(); ++c)
    if (columns[c].width > 0) setColumnWidth(int(c), columns[c].width);
  if (sortedColumn_ >= 0 && sortOrder_ != SortOrder::None)
    horizontalHeader()->setSortIndicator(
        sortedColumn_, sortOrder_ == SortOrder::Ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void DBGrid::followDataSet(int row) {
  following_ = true;
  const int column = std::max(currentIndex().column(), 0);
  if (row < 0 || model_->columnCount() == 0)
    selectionModel()->clearCurrentIndex();
  else
    selectionModel()->setCurrentIndex(model_->index(row, column),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  following_ = false;
}

void DBGrid::titleClicked(int column) {
  if (titleClickSorts_ && model_->DataSet() && model_->DataSet()->Active()) {
    try {
      const SortOrder order = model_->ToggleSort(column);
      if (order != SortOrder::None) {
        sortOrder_ = order;
        sortedColumn_ = column;
        horizontalHeader()->setSortIndicatorShown(true);
        applyColumnWidths();
      }
    } catch (const std::exception& e) {
      ShowException(e);
    }
  }
  if (OnTitleClick) OnTitleClick(column);
}

}  // namespace kelpo::widgets
