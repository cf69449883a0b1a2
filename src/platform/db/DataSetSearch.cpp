// Locate, bookmarks, filter, sort and refresh of DataSet.
#include "platform/db/DataSet.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/FilterExpression.h"
#include "platform/db/ValueCompare.h"
#include "platform/rtl/Exception.h"

#include <algorithm>

namespace kelpo::db {

namespace {

[[noreturn]] void usageError(const QString& message) {
  throw EDatabaseError(message, EDatabaseError::Kind::Usage);
}

constexpr int kSlotBits = 32;

}  // namespace

// ---- view: filter and sort ---------------------------------------------------

bool DataSet::passesFilter(const Row& row) const {
  if (!filtered_) return true;
  if (filterExpression_ && !filterExpression_->evaluate(row)) return false;
  if (!filterPredicate_) return true;
  auto* self = const_cast<DataSet*>(this);
  const Row* saved = evalRow_;
  self->evalRow_ = &row;
  bool ok = false;
  try {
    ok = filterPredicate_(*this);
  } catch (...) {
    self->evalRow_ = saved;
    throw;
  }
  self->evalRow_ = saved;
  return ok;
}

void DataSet::prepareView() {
  if (filterExpression_) filterExpression_->bind([this](const QString& n) { return FieldByName(n).Index(); });
  sortKeys_.clear();
  for (const QString& part : sortText_.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    QString item = part.trimmed();
    bool descending = false;
    if (item.endsWith(QLatin1String(" desc"), Qt::CaseInsensitive)) {
      descending = true;
      item.chop(5);
    } else if (item.endsWith(QLatin1String(" asc"), Qt::CaseInsensitive)) {
      item.chop(4);
    }
    item = item.trimmed();
    if (item.startsWith(QLatin1Char('[')) && item.endsWith(QLatin1Char(']')))
      item = item.mid(1, item.size() - 2);
    sortKeys_.push_back({FieldByName(item).Index(), descending});
  }
}

void DataSet::rebuildView() {
  view_.clear();
  view_.reserve(order_.size());
  if (!filtered_)
    view_ = order_;  // rows not read yet stay so
  else
    for (int slot : order_)
      if (passesFilter(storedRow(slot))) view_.push_back(slot);
  if (sortKeys_.empty()) return;
  std::stable_sort(view_.begin(), view_.end(), [this](int a, int b) {
    const Row& ra = storedRow(a);
    const Row& rb = storedRow(b);
    for (const SortKey& k : sortKeys_) {
      const int c = compareValues(ra[size_t(k.field)], rb[size_t(k.field)]);
      if (c != 0) return k.descending ? c > 0 : c < 0;
    }
    return false;
  });
}

int DataSet::findInView(int slot) const {
  auto it = std::find(view_.begin(), view_.end(), slot);
  return it == view_.end() ? -1 : int(it - view_.begin());
}

void DataSet::SetFilter(const QString& text) {
  std::shared_ptr<FilterExpression> expression;
  if (!text.trimmed().isEmpty()) expression = FilterExpression::parse(text);
  if (Active() && expression) expression->bind([this](const QString& n) { return FieldByName(n).Index(); });
  if (Active()) checkBrowseMode();
  filterText_ = text;
  filterExpression_ = std::move(expression);
  if (!Active() || !filtered_) return;
  rebuildView();
  First();
  notifyReset();
}

void DataSet::SetFilterPredicate(FilterPredicate predicate) {
  if (Active()) checkBrowseMode();
  filterPredicate_ = std::move(predicate);
  if (!Active() || !filtered_) return;
  rebuildView();
  First();
  notifyReset();
}

void DataSet::SetFiltered(bool filtered) {
  if (filtered == filtered_) return;
  if (Active()) checkBrowseMode();
  filtered_ = filtered;
  if (!Active()) return;
  rebuildView();
  First();
  notifyReset();
}

void DataSet::SetSort(const QString& sort) {
  const QString previous = sortText_;
  sortText_ = sort;
  if (!Active()) return;
  checkBrowseMode();
  try {
    prepareView();
  } catch (...) {
    sortText_ = previous;
    prepareView();
    throw;
  }
  const int slot = currentSlot();
  rebuildView();
  const int pos = slot >= 0 ? findInView(slot) : -1;
  cursor_ = view_.empty() ? -1 : std::max(pos, 0);
  bof_ = eof_ = view_.empty();
  notifyReset();
}

// ---- locate ------------------------------------------------------------------

bool DataSet::rowMatches(const Row& row, const QList<int>& fields, const std::vector<rtl::Variant>& values,
                         LocateOptions options) const {
  const bool partial = options & loPartialKey;
  const bool caseless = options & loCaseInsensitive;
  for (int i = 0; i < fields.size(); ++i) {
    const rtl::Variant& have = row[size_t(fields[i])];
    const rtl::Variant& want = values[size_t(i)];
    const Field& field = *fields_[size_t(fields[i])];
    const bool wantNull =
        want.isNull() || (want.type() == rtl::Variant::Type::String && want.toString().isEmpty());
    if (wantNull) {
      if (!have.isNull()) return false;
      continue;
    }
    if (have.isNull()) return false;
    if (field.DataType() == rtl::Variant::Type::String) {
      const QString h = have.toString();
      const QString w = want.toString();
      const Qt::CaseSensitivity cs = caseless ? Qt::CaseInsensitive : Qt::CaseSensitive;
      if (partial ? !h.startsWith(w, cs) : h.compare(w, cs) != 0) return false;
      continue;
    }
    rtl::Variant converted;
    try {
      converted = Field::convert(want, field.DataType());
    } catch (const rtl::Exception&) {
      return false;
    }
    if (compareValues(have, converted) != 0) return false;
  }
  return true;
}

int DataSet::locatePosition(const QList<int>& fields, const std::vector<rtl::Variant>& values,
                            LocateOptions options) const {
  if (size_t(fields.size()) != values.size())
    usageError(QStringLiteral("Locate takes one value per field (%1 fields, %2 values)")
                   .arg(fields.size())
                   .arg(values.size()));
  for (size_t pos = 0; pos < view_.size(); ++pos)
    if (rowMatches(storedRow(view_[pos]), fields, values, options)) return int(pos);
  return -1;
}

bool DataSet::Locate(const QString& keyFields, const std::vector<rtl::Variant>& values,
                     LocateOptions options) {
  checkBrowseMode();
  const int pos = locatePosition(fieldIndexes(keyFields), values, options);
  if (pos < 0) return false;
  moveToPosition(pos);
  return true;
}

bool DataSet::Locate(const QString& keyFields, const rtl::Variant& value, LocateOptions options) {
  return Locate(keyFields, std::vector<rtl::Variant>{value}, options);
}

rtl::Variant DataSet::Lookup(const QString& keyFields, const std::vector<rtl::Variant>& values,
                             const QString& resultField) {
  checkBrowseMode();
  const int result = FieldByName(resultField).Index();
  const int pos = locatePosition(fieldIndexes(keyFields), values, 0);
  return pos < 0 ? rtl::Variant() : valueAt(pos, result);
}

rtl::Variant DataSet::Lookup(const QString& keyFields, const rtl::Variant& value,
                             const QString& resultField) {
  return Lookup(keyFields, std::vector<rtl::Variant>{value}, resultField);
}

// ---- bookmarks ---------------------------------------------------------------

TBookmark DataSet::GetBookmark() const {
  const int slot = currentSlot();
  return slot < 0 ? -1 : (generation_ << kSlotBits) | slot;
}

TBookmark DataSet::bookmarkAt(int row) const {
  if (row < 0 || row >= int(view_.size())) return -1;
  return (generation_ << kSlotBits) | view_[size_t(row)];
}

bool DataSet::BookmarkValid(TBookmark bookmark) const {
  if (!Active() || bookmark < 0 || (bookmark >> kSlotBits) != generation_) return false;
  const int slot = int(bookmark & 0xffffffff);
  return slot < int(store_.size()) && !deleted_[size_t(slot)] && findInView(slot) >= 0;
}

void DataSet::GotoBookmark(TBookmark bookmark) {
  checkBrowseMode();
  if (!BookmarkValid(bookmark)) usageError(QStringLiteral("Record not found"));
  moveToPosition(findInView(int(bookmark & 0xffffffff)));
}

// ---- refresh -----------------------------------------------------------------

void DataSet::InternalRefresh() {
  rebuildView();
}

void DataSet::Refresh() {
  checkBrowseMode();
  QList<int> keyFields;
  std::vector<rtl::Variant> keyValues;
  const QStringList keys = RefreshKeyFields();
  if (!keys.isEmpty() && cursor_ >= 0) {
    keyFields = fieldIndexes(keys.join(QLatin1Char(';')));
    for (int f : keyFields) keyValues.push_back(valueAt(cursor_, f));
  }
  const TBookmark bookmark = GetBookmark();
  const int position = cursor_;
  InternalRefresh();
  int target = -1;
  if (!keyFields.isEmpty())
    target = locatePosition(keyFields, keyValues, 0);
  else if (BookmarkValid(bookmark))
    target = findInView(int(bookmark & 0xffffffff));
  if (target < 0) target = position;
  if (view_.empty()) {
    cursor_ = -1;
    bof_ = eof_ = true;
  } else {
    cursor_ = std::clamp(target, 0, int(view_.size()) - 1);
    bof_ = eof_ = false;
  }
  notifyReset();
}

}  // namespace kelpo::db
