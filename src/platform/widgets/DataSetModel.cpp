#include "platform/widgets/DataSetModel.h"

#include "platform/db/Field.h"
#include "platform/rtl/DateFormat.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/MessageDialogs.h"

namespace kelpo::widgets {

using rtl::Variant;

namespace {

const Variant kNull;

bool isNumeric(Variant::Type type) {
  return type == Variant::Type::Integer || type == Variant::Type::Float || type == Variant::Type::Currency;
}

}  // namespace

DataSetModel::DataSetModel(QObject* parent) : QAbstractTableModel(parent) {}

DataSetModel::~DataSetModel() {
  if (dataSet_) dataSet_->RemoveObserver(this);
}

void DataSetModel::SetDataSet(db::DataSet* dataSet) {
  if (dataSet == dataSet_) return;
  beginResetModel();
  if (dataSet_) dataSet_->RemoveObserver(this);
  dataSet_ = dataSet;
  if (dataSet_) dataSet_->AddObserver(this);
  selected_.clear();
  insertShown_ = insertRow() >= 0;
  resolveColumns();
  endResetModel();
  emit currentRowChanged(CurrentRow());
}

void DataSetModel::SetDataSource(DataSource* source) {
  source_ = source;
}

void DataSetModel::SetColumns(std::vector<GridColumn> columns) {
  beginResetModel();
  columns_ = std::move(columns);
  defaultColumns_ = false;
  resolveColumns();
  endResetModel();
}

void DataSetModel::resolveColumns() {
  const bool active = dataSet_ && dataSet_->Active();
  if (defaultColumns_) {
    columns_.clear();
    if (active)
      for (int i = 0; i < dataSet_->FieldCount(); ++i) columns_.push_back({dataSet_->Fields(i).FieldName()});
  }
  fieldIndex_.assign(columns_.size(), -1);
  if (!active) return;
  for (size_t c = 0; c < columns_.size(); ++c)
    if (!columns_[c].fieldName.isEmpty())
      if (const db::Field* f = dataSet_->FindField(columns_[c].fieldName)) fieldIndex_[c] = f->Index();
}

int DataSetModel::FieldIndex(int column) const {
  return column >= 0 && column < int(fieldIndex_.size()) ? fieldIndex_[size_t(column)] : -1;
}

bool DataSetModel::IsCheckColumn(int column) const {
  return column >= 0 && column < int(columns_.size()) && columns_[size_t(column)].fieldName.isEmpty();
}

int DataSetModel::insertRow() const {
  return dataSet_ && dataSet_->State() == db::dsInsert ? dataSet_->RecNo() - 1 : -1;
}

int DataSetModel::CurrentRow() const {
  if (!dataSet_ || !dataSet_->Active()) return -1;
  return dataSet_->RecNo() - 1;
}

void DataSetModel::SetCurrentRow(int row) {
  if (!dataSet_ || !dataSet_->Active() || row == CurrentRow()) return;
  // Moving posts a pending edit; afterwards the model's rows are the dataset's rows.
  dataSet_->SetRecNo(row + 1);
}

const Variant& DataSetModel::cellValue(int row, int field) const {
  const db::DataSetState state = dataSet_->State();
  const int inserted = insertRow();
  if ((state == db::dsEdit && row == CurrentRow()) || row == inserted) return dataSet_->Fields(field).Value();
  const int stored = inserted >= 0 && row > inserted ? row - 1 : row;
  if (stored < 0 || stored >= dataSet_->RecordCount()) return kNull;
  return dataSet_->valueAt(stored, field);
}

QString DataSetModel::CellText(int row, int column) const {
  const int fi = FieldIndex(column);
  if (fi < 0 || !dataSet_ || !dataSet_->Active()) return {};
  const db::Field& field = dataSet_->Fields(fi);
  if (row == CurrentRow() && field.OnGetText) return field.DisplayText();
  const Variant& v = cellValue(row, fi);
  if (v.isNull()) return {};
  const QString& format = columns_[size_t(column)].displayFormat;
  if (format.isEmpty()) return v.toString();
  switch (field.DataType()) {
    case Variant::Type::Integer:
    case Variant::Type::Float:
      return rtl::FormatFloat(format, v.toDouble());
    case Variant::Type::Currency:
      return rtl::FormatCurr(format, v.toCurrency());
    case Variant::Type::DateTime:
      return rtl::FormatDateTime(format, v.toDateTime());
    default:
      return v.toString();
  }
}

int DataSetModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid() || !dataSet_ || !dataSet_->Active()) return 0;
  return dataSet_->RecordCount() + (insertRow() >= 0 ? 1 : 0);
}

int DataSetModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(columns_.size());
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || !dataSet_ || !dataSet_->Active()) return {};
  const int row = index.row();
  const int column = index.column();
  switch (role) {
    case Qt::DisplayRole:
      return CellText(row, column);
    case Qt::EditRole: {
      const int fi = FieldIndex(column);
      return fi < 0 ? QVariant() : QVariant(cellValue(row, fi).toString());
    }
    case Qt::CheckStateRole:
      if (!IsCheckColumn(column)) return {};
      return IsRowSelected(row) ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole: {
      const Qt::Alignment a = columns_[size_t(column)].alignment;
      if (a) return int(a);
      const int fi = FieldIndex(column);
      const bool right = fi >= 0 && isNumeric(dataSet_->Fields(fi).DataType());
      return int((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
      if (!cellColor_) return {};
      QColor background, foreground;
      cellColor_(row, column, background, foreground);
      const QColor& c = role == Qt::BackgroundRole ? background : foreground;
      return c.isValid() ? QVariant(c) : QVariant();
    }
    default:
      return {};
  }
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
  if (IsCheckColumn(index.column())) return f | Qt::ItemIsUserCheckable;
  const int fi = FieldIndex(index.column());
  if (readOnly_ || fi < 0 || columns_[size_t(index.column())].readOnly) return f;
  const db::Field& field = dataSet_->Fields(fi);
  if (field.ReadOnly() || field.Calculated()) return f;
  return f | Qt::ItemIsEditable;
}

bool DataSetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || !dataSet_ || !dataSet_->Active()) return false;
  if (IsCheckColumn(index.column())) {
    if (role != Qt::CheckStateRole) return false;
    SetRowSelected(index.row(), value.toInt() == Qt::Checked);
    return true;
  }
  if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
  try {
    SetCurrentRow(index.row());
    if (source_)
      source_->Edit();
    else if (dataSet_->State() == db::dsBrowse)
      dataSet_->Edit();
    if (dataSet_->State() != db::dsEdit && dataSet_->State() != db::dsInsert) return false;
    dataSet_->Fields(FieldIndex(index.column())).SetAsString(value.toString());
  } catch (const std::exception& e) {
    ShowException(e);
    return false;
  }
  return true;
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= int(columns_.size())) return {};
  if (role != Qt::DisplayRole) return {};
  const GridColumn& c = columns_[size_t(section)];
  return c.title.isEmpty() ? c.fieldName : c.title;
}

SortOrder DataSetModel::ToggleSort(int column) {
  const int fi = FieldIndex(column);
  if (fi < 0 || dataSet_->Fields(fi).Calculated()) return SortOrder::None;
  const QString name = dataSet_->Fields(fi).FieldName();
  if (dataSet_->Sort() != name) {
    dataSet_->SetSort(name);
    return SortOrder::Ascending;
  }
  dataSet_->SetSort(name + QStringLiteral(" DESC"));
  return SortOrder::Descending;
}

// ---- ticked rows -------------------------------------------------------------

db::TBookmark DataSetModel::bookmarkAt(int row) const {
  if (!dataSet_ || !dataSet_->Active()) return -1;
  const int inserted = insertRow();
  if (row == inserted) return -1;
  return dataSet_->bookmarkAt(inserted >= 0 && row > inserted ? row - 1 : row);
}

bool DataSetModel::IsRowSelected(int row) const {
  if (selected_.empty()) return false;
  const db::TBookmark b = bookmarkAt(row);
  return b >= 0 && selected_.count(b) > 0;
}

void DataSetModel::SetRowSelected(int row, bool selected) {
  const db::TBookmark b = bookmarkAt(row);
  if (b < 0) return;
  if (selected)
    selected_.insert(b);
  else
    selected_.erase(b);
  for (int c = 0; c < columnCount(); ++c)
    if (IsCheckColumn(c))
      emit QAbstractTableModel::dataChanged(index(row, c), index(row, c), {Qt::CheckStateRole});
}

void DataSetModel::SelectAllRows(bool selected) {
  selected_.clear();
  if (selected && dataSet_ && dataSet_->Active())
    for (int r = 0; r < dataSet_->RecordCount(); ++r) selected_.insert(dataSet_->bookmarkAt(r));
  if (rowCount() > 0)
    emit QAbstractTableModel::dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                                          {Qt::CheckStateRole});
}

std::vector<db::TBookmark> DataSetModel::SelectedBookmarks() const {
  return {selected_.begin(), selected_.end()};
}

// ---- dataset notifications ---------------------------------------------------

void DataSetModel::rowChanged(db::DataSet&) {
  emit currentRowChanged(CurrentRow());
}

void DataSetModel::dataChanged(db::DataSet&, int row) {
  if (columns_.empty()) return;
  const int last = columnCount() - 1;
  for (int r : {row, CurrentRow()})
    if (r >= 0 && r < rowCount()) emit QAbstractTableModel::dataChanged(index(r, 0), index(r, last));
}

void DataSetModel::reset(db::DataSet&) {
  resetRows();
}

void DataSetModel::stateChanged(db::DataSet&) {
  // The record being inserted comes or goes as a row; otherwise the current
  // row switches between the edited values and the stored ones.
  if ((insertRow() >= 0) != insertShown_) {
    resetRows();
    return;
  }
  const int row = CurrentRow();
  if (row >= 0 && row < rowCount() && !columns_.empty())
    emit QAbstractTableModel::dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void DataSetModel::destroyed(db::DataSet& dataSet) {
  if (&dataSet != dataSet_) return;
  // The dying dataset reads as closed until the views have let go of its rows.
  beginResetModel();
  dataSet_ = nullptr;
  selected_.clear();
  insertShown_ = false;
  resolveColumns();
  endResetModel();
  emit currentRowChanged(-1);
}

void DataSetModel::resetRows() {
  beginResetModel();
  insertShown_ = insertRow() >= 0;
  resolveColumns();
  if (dataSet_ && dataSet_->Active()) {
    for (auto it = selected_.begin(); it != selected_.end();)
      it = dataSet_->BookmarkValid(*it) ? std::next(it) : selected_.erase(it);
  } else {
    selected_.clear();
  }
  endResetModel();
  emit currentRowChanged(CurrentRow());
}

}  // namespace kelpo::widgets
