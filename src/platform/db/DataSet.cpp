#include "platform/db/DataSet.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/FilterExpression.h"

#include <algorithm>
#include <numeric>

namespace kelpo::db {

namespace {

[[noreturn]] void usageError(const QString& message) {
  throw EDatabaseError(message, EDatabaseError::Kind::Usage);
}

const rtl::Variant kNull;

}  // namespace

// An observer may drop another one (a control deleting a grid) while it hears
// the news: the dropped one is skipped rather than called.
template <class Notify>
void DataSet::notifyObservers(Notify notify) {
  const std::vector<DataSetObserver*> snapshot = observers_;
  for (DataSetObserver* o : snapshot)
    if (std::find(observers_.begin(), observers_.end(), o) != observers_.end()) notify(*o);
}

DataSet::DataSet() = default;
DataSet::~DataSet() {
  // The subclass part is gone: the observers hear of the end and nothing else,
  // and one that looks sees a closed dataset.
  state_ = heardState_ = dsInactive;
  notifyObservers([this](DataSetObserver& o) { o.destroyed(*this); });
  observers_.clear();
}

// ---- structure -------------------------------------------------------------

void DataSet::AddField(const FieldDef& def) {
  if (Active()) usageError(QStringLiteral("Cannot add field '%1' to an open dataset").arg(def.name));
  fieldDefs_.push_back(def);
}

void DataSet::AddField(const QString& name, rtl::Variant::Type type, int size, FieldKind kind) {
  FieldDef def;
  def.name = name;
  def.type = type;
  def.size = size;
  def.calculated = kind == FieldKind::Calculated;
  AddField(def);
}

void DataSet::ClearFieldDefs() {
  if (Active()) usageError(QStringLiteral("Cannot change the fields of an open dataset"));
  fieldDefs_.clear();
}

Field& DataSet::Fields(int index) const {
  if (index < 0 || index >= FieldCount())
    usageError(QStringLiteral("Field index %1 out of range").arg(index));
  return *fields_[size_t(index)];
}

Field* DataSet::FindField(const QString& name) const {
  for (const auto& f : fields_)
    if (f->FieldName().compare(name, Qt::CaseInsensitive) == 0) return f.get();
  return nullptr;
}

Field& DataSet::FieldByName(const QString& name) const {
  if (Field* f = FindField(name)) return *f;
  usageError(QStringLiteral("Field '%1' not found").arg(name));
}

void DataSet::setFields(const std::vector<FieldDef>& dataFields, int hidden) {
  fields_.clear();
  std::vector<FieldDef> all = dataFields;
  for (const FieldDef& d : fieldDefs_)
    if (d.calculated) all.push_back(d);
  hasCalculated_ = false;
  calculatedCount_ = 0;
  for (FieldDef& def : all) {
    // A repeated column name becomes name_1, name_2, ... as result sets were named before.
    if (FindField(def.name)) {
      const QString base = def.name;
      for (int n = 1; FindField(def.name); ++n) def.name = QStringLiteral("%1_%2").arg(base).arg(n);
    }
    hasCalculated_ = hasCalculated_ || def.calculated;
    calculatedCount_ += def.calculated ? 1 : 0;
    fields_.push_back(std::make_unique<Field>(*this, int(fields_.size()), def));
  }
  hidden_ = hidden;
}

QList<int> DataSet::fieldIndexes(const QString& names) const {
  QList<int> result;
  for (const QString& part : names.split(QLatin1Char(';'), Qt::SkipEmptyParts))
    result.append(FieldByName(part.trimmed()).Index());
  if (result.isEmpty()) usageError(QStringLiteral("No fields given"));
  return result;
}

// ---- rows ------------------------------------------------------------------

void DataSet::setRows(std::vector<Row>&& rows) {
  const size_t width = size_t(rowWidth());
  // Rows arrive as data fields then hidden values; calculated fields sit between.
  if (calculatedCount_ > 0) {
    const auto dataFields = std::ptrdiff_t(FieldCount() - calculatedCount_);
    for (Row& r : rows)
      r.insert(r.begin() + std::min(dataFields, std::ptrdiff_t(r.size())), size_t(calculatedCount_),
               rtl::Variant());
  }
  for (Row& r : rows)
    if (r.size() != width) r.resize(width);
  rowSource_.reset();
  lazyRows_ = 0;
  store_ = std::move(rows);
  rowsReplaced();
}

void DataSet::setRows(std::shared_ptr<const RowSource> source) {
  const int count = source->rowCount();
  store_.clear();
  store_.resize(size_t(count));
  rowSource_ = std::move(source);
  lazyRows_ = count;
  rowsReplaced();
}

void DataSet::rowsReplaced() {
  deleted_.assign(store_.size(), 0);
  order_.resize(store_.size());
  std::iota(order_.begin(), order_.end(), 0);
  ++generation_;
  calculateAll();
  rowsReset();
  if (Active()) rebuildView();
}

const Row& DataSet::decodeRow(int slot) const {
  Row& row = store_[size_t(slot)];
  row.resize(size_t(rowWidth()));
  rowSource_->readRow(slot, row.data());
  if (calculatedCount_ > 0) {
    // The source gives data fields then hidden values; calculated fields sit between.
    const auto dataFields = std::ptrdiff_t(FieldCount() - calculatedCount_);
    std::move_backward(row.begin() + dataFields, row.begin() + dataFields + hidden_, row.end());
    std::fill(row.begin() + dataFields, row.begin() + FieldCount(), rtl::Variant());
  }
  return row;
}

void DataSet::appendRow(Row&& row) {
  row.resize(size_t(rowWidth()));
  const int slot = int(store_.size());
  store_.push_back(std::move(row));
  deleted_.push_back(0);
  order_.push_back(slot);
  calculate(store_.back());
  rowStored(slot, nullptr);
  if (passesFilter(store_.back())) view_.push_back(slot);
}

void DataSet::clearRows() {
  store_.clear();
  rowSource_.reset();
  lazyRows_ = 0;
  deleted_.clear();
  order_.clear();
  view_.clear();
  ++generation_;
  cursor_ = -1;
  bof_ = eof_ = true;
  rowsReset();
}

int DataSet::currentSlot() const {
  return cursor_ >= 0 && cursor_ < int(view_.size()) ? view_[size_t(cursor_)] : -1;
}

void DataSet::calculate(Row& row) {
  if (!hasCalculated_ || !OnCalcFields) return;
  const DataSetState saved = state_;
  const Row* savedEval = evalRow_;
  Row* savedCalc = calcRow_;
  state_ = dsCalcFields;
  evalRow_ = &row;
  calcRow_ = &row;
  try {
    OnCalcFields(*this);
  } catch (...) {
    state_ = saved;
    evalRow_ = savedEval;
    calcRow_ = savedCalc;
    throw;
  }
  state_ = saved;
  evalRow_ = savedEval;
  calcRow_ = savedCalc;
}

void DataSet::calculateAll() {
  if (!hasCalculated_ || !OnCalcFields) return;
  for (size_t slot = 0; slot < store_.size(); ++slot) {
    if (deleted_[slot]) continue;
    storedRow(int(slot));
    calculate(store_[slot]);
  }
}

// ---- open and close ----------------------------------------------------------

void DataSet::Open() {
  if (Active()) return;
  clearRows();
  InternalOpen();
  state_ = dsBrowse;
  try {
    prepareView();
  } catch (...) {
    Close();
    throw;
  }
  rebuildView();
  cursor_ = view_.empty() ? -1 : 0;
  bof_ = true;
  eof_ = view_.empty();
  // A control that cannot show the new rows (a field it names is missing)
  // refuses the open: the dataset does not stay open behind its back.
  try {
    notifyState();
    notifyReset();
  } catch (...) {
    Close();
    throw;
  }
  if (!view_.empty()) doAfterScroll();
}

void DataSet::Close() {
  if (!Active()) return;
  InternalClose();
  state_ = dsInactive;
  buffer_.clear();
  clearRows();
  fields_.clear();
  notifyState();
  notifyReset();
}

void DataSet::checkActive() const {
  if (!Active()) usageError(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

void DataSet::checkBrowseMode() {
  checkActive();
  if (state_ == dsEdit || state_ == dsInsert) Post();
}

// ---- field values ----------------------------------------------------------

const rtl::Variant& DataSet::currentValue(int field) const {
  if (evalRow_) return (*evalRow_)[size_t(field)];
  if (state_ == dsEdit || state_ == dsInsert) return buffer_[size_t(field)];
  const int slot = currentSlot();
  return slot >= 0 ? storedRow(slot)[size_t(field)] : kNull;
}

bool DataSet::currentIsNull(int field) const {
  if (!evalRow_ && state_ == dsBrowse && field < FieldCount() - calculatedCount_) {
    const int slot = currentSlot();
    if (slot >= 0 && slot < lazyRows_ && store_[size_t(slot)].empty()) return rowSource_->isNull(slot, field);
  }
  return currentValue(field).isNull();
}

rtl::Variant DataSet::oldValue(int field) const {
  if (state_ == dsInsert) return {};
  if (state_ == dsEdit) {
    const int slot = currentSlot();
    return slot >= 0 ? storedRow(slot)[size_t(field)] : rtl::Variant();
  }
  return currentValue(field);
}

void DataSet::setFieldValue(int index, const rtl::Variant& value) {
  Field& field = *fields_[size_t(index)];
  if (state_ == dsCalcFields && calcRow_) {
    if (!field.Calculated())
      usageError(QStringLiteral("Field '%1' cannot be modified while calculating").arg(field.FieldName()));
    (*calcRow_)[size_t(index)] = Field::convert(value, field.DataType());
    return;
  }
  if (state_ != dsEdit && state_ != dsInsert)
    usageError(QStringLiteral("Dataset not in edit or insert mode"));
  if (field.ReadOnly()) usageError(QStringLiteral("Field '%1' cannot be modified").arg(field.FieldName()));
  buffer_[size_t(index)] = Field::convert(value, field.DataType());
  assigned_[size_t(index)] = true;
  if (!field.Calculated()) calculate(buffer_);
  notifyDataChanged(cursor_);
}

bool DataSet::Modified() const {
  return (state_ == dsEdit || state_ == dsInsert) &&
         std::find(assigned_.begin(), assigned_.end(), true) != assigned_.end();
}

// ---- cursor ----------------------------------------------------------------

void DataSet::moveToPosition(int position) {
  if (view_.empty()) {
    cursor_ = -1;
    bof_ = eof_ = true;
  } else {
    cursor_ = std::clamp(position, 0, int(view_.size()) - 1);
    bof_ = eof_ = false;
  }
  doAfterScroll();
}

void DataSet::First() {
  checkBrowseMode();
  moveToPosition(0);
  bof_ = true;
  eof_ = view_.empty();
}

void DataSet::Last() {
  checkBrowseMode();
  moveToPosition(int(view_.size()) - 1);
  eof_ = true;
  bof_ = view_.empty();
}

void DataSet::Next() {
  MoveBy(1);
}
void DataSet::Prior() {
  MoveBy(-1);
}

int DataSet::MoveBy(int distance) {
  checkBrowseMode();
  if ((distance > 0 && eof_) || (distance < 0 && bof_) || distance == 0) return 0;
  const int last = int(view_.size()) - 1;
  const int target = std::clamp(cursor_ + distance, 0, std::max(last, 0));
  const int moved = target - cursor_;
  cursor_ = view_.empty() ? -1 : target;
  bof_ = distance < 0 && moved != distance;
  eof_ = distance > 0 && moved != distance;
  if (view_.empty()) bof_ = eof_ = true;
  doAfterScroll();
  return moved;
}

int DataSet::RecNo() const {
  if (state_ == dsInsert) return insertPosition_ + 1;
  return cursor_ + 1;
}

void DataSet::SetRecNo(int recNo) {
  checkBrowseMode();
  if (recNo < 1 || recNo > RecordCount() || recNo == cursor_ + 1) return;
  moveToPosition(recNo - 1);
}

// ---- states ----------------------------------------------------------------

void DataSet::checkWritable() const {
  if (readOnly_) usageError(QStringLiteral("Cannot modify a read-only dataset"));
}

void DataSet::Edit() {
  checkActive();
  checkWritable();
  if (state_ == dsEdit || state_ == dsInsert) return;
  if (view_.empty()) {
    Insert();
    return;
  }
  fire(BeforeEdit);
  buffer_ = storedRow(currentSlot());
  assigned_.assign(buffer_.size(), false);
  state_ = dsEdit;
  notifyState();
  fire(AfterEdit);
}

void DataSet::Append() {
  beginInsert(true);
}
void DataSet::Insert() {
  beginInsert(false);
}

void DataSet::beginInsert(bool append) {
  checkWritable();
  checkBrowseMode();
  fire(BeforeInsert);
  buffer_.assign(size_t(rowWidth()), rtl::Variant());
  assigned_.assign(buffer_.size(), false);
  insertPosition_ = append || cursor_ < 0 ? int(view_.size()) : cursor_;
  state_ = dsInsert;
  try {
    fire(OnNewRecord);
    calculate(buffer_);
  } catch (...) {
    state_ = dsBrowse;
    buffer_.clear();
    notifyState();
    throw;
  }
  eof_ = bof_ = false;
  notifyState();
  notifyReset();
  fire(AfterInsert);
  doAfterScroll();
}

void DataSet::checkRequired() const {
  for (const auto& f : fields_)
    if (f->Required() && !f->Calculated() && buffer_[size_t(f->Index())].isNull())
      usageError(QStringLiteral("Field '%1' must have a value").arg(f->FieldName()));
}

void DataSet::Post() {
  checkActive();
  if (state_ != dsEdit && state_ != dsInsert) return;
  fire(BeforePost);
  checkRequired();
  if (state_ == dsEdit) {
    const int slot = currentSlot();
    InternalPost(buffer_, &storedRow(slot), assigned_);
    Row before = std::move(store_[size_t(slot)]);
    store_[size_t(slot)] = std::move(buffer_);
    calculate(store_[size_t(slot)]);
    rowStored(slot, &before);
    state_ = dsBrowse;
    buffer_.clear();
    notifyState();
    notifyDataChanged(cursor_);
  } else {
    InternalPost(buffer_, nullptr, assigned_);
    const int slot = int(store_.size());
    store_.push_back(std::move(buffer_));
    deleted_.push_back(0);
    calculate(store_.back());
    // The new row takes its place before the row the cursor was on.
    const int pos = std::min(insertPosition_, int(view_.size()));
    if (pos < int(view_.size())) {
      auto at = std::find(order_.begin(), order_.end(), view_[size_t(pos)]);
      order_.insert(at, slot);
    } else {
      order_.push_back(slot);
    }
    view_.insert(view_.begin() + pos, slot);
    cursor_ = pos;
    rowStored(slot, nullptr);
    state_ = dsBrowse;
    buffer_.clear();
    notifyState();
    notifyReset();
  }
  bof_ = eof_ = false;
  fire(AfterPost);
}

void DataSet::Cancel() {
  checkActive();
  if (state_ != dsEdit && state_ != dsInsert) return;
  fire(BeforeCancel);
  const bool wasInsert = state_ == dsInsert;
  state_ = dsBrowse;
  buffer_.clear();
  bof_ = eof_ = view_.empty();
  notifyState();
  notifyReset();
  fire(AfterCancel);
  if (wasInsert) doAfterScroll();
}

void DataSet::Delete() {
  checkActive();
  checkWritable();
  if (state_ == dsInsert) {
    Cancel();
    return;
  }
  if (view_.empty()) usageError(QStringLiteral("Cannot perform this operation on an empty dataset"));
  if (state_ == dsEdit) {  // the pending changes go with the row
    state_ = dsBrowse;
    buffer_.clear();
  }
  fire(BeforeDelete);
  const int slot = currentSlot();
  InternalDelete(storedRow(slot));
  rowRemoved(slot, storedRow(slot));
  deleted_[size_t(slot)] = 1;
  store_[size_t(slot)] = Row();
  order_.erase(std::find(order_.begin(), order_.end(), slot));
  view_.erase(view_.begin() + cursor_);
  if (view_.empty()) {
    cursor_ = -1;
    bof_ = eof_ = true;
  } else {
    cursor_ = std::min(cursor_, int(view_.size()) - 1);
    bof_ = eof_ = false;
  }
  notifyState();
  notifyReset();
  fire(AfterDelete);
  doAfterScroll();
}

// ---- observers -------------------------------------------------------------

void DataSet::DisableControls() {
  ++disableCount_;
}

void DataSet::EnableControls() {
  if (disableCount_ == 0) return;
  if (--disableCount_ > 0) return;
  notifyState();
  notifyReset();
}

void DataSet::AddObserver(DataSetObserver* observer) {
  observers_.push_back(observer);
}

void DataSet::RemoveObserver(DataSetObserver* observer) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void DataSet::doAfterScroll() {
  if (disableCount_ > 0) return;
  fire(AfterScroll);
  notifyRowChanged();
}

void DataSet::notifyRowChanged() {
  if (disableCount_ > 0) return;
  notifyObservers([this](DataSetObserver& o) { o.rowChanged(*this); });
}

void DataSet::notifyDataChanged(int row) {
  if (disableCount_ > 0) return;
  notifyObservers([this, row](DataSetObserver& o) { o.dataChanged(*this, row); });
}

void DataSet::notifyReset() {
  if (disableCount_ > 0) return;
  notifyObservers([this](DataSetObserver& o) { o.reset(*this); });
}

void DataSet::notifyState() {
  if (disableCount_ > 0 || state_ == dsCalcFields || state_ == heardState_) return;
  heardState_ = state_;
  notifyObservers([this](DataSetObserver& o) { o.stateChanged(*this); });
}

}  // namespace kelpo::db
