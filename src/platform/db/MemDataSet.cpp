#include "platform/db/MemDataSet.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/ValueCompare.h"
#include "platform/rtl/Exception.h"

#include <algorithm>
#include <unordered_set>

namespace kelpo::db {

namespace {

[[noreturn]] void usageError(const QString& message) {
  throw EDatabaseError(message, EDatabaseError::Kind::Usage);
}

}  // namespace

MemDataSet::MemDataSet() = default;
MemDataSet::~MemDataSet() = default;

void MemDataSet::InternalOpen() {
  std::vector<FieldDef> data;
  for (const FieldDef& d : FieldDefs())
    if (!d.calculated) data.push_back(d);
  if (data.empty()) usageError(QStringLiteral("The in-memory dataset has no field definitions"));
  setFields(data);
  for (Index& ix : indexes_) {
    ix.fields.clear();
    ix.dirty = true;
  }
}

void MemDataSet::CreateDataSet() {
  Close();
  Open();
}

void MemDataSet::EmptyDataSet() {
  checkActive();
  Cancel();
  clearRows();
  notifyReset();
}

// ---- indexes -----------------------------------------------------------------

MemDataSet::Index* MemDataSet::findIndex(const QString& name) {
  for (Index& ix : indexes_)
    if (ix.name.compare(name, Qt::CaseInsensitive) == 0) return &ix;
  return nullptr;
}

void MemDataSet::AddIndex(const QString& name, const QString& fields, IndexOptions options) {
  if (findIndex(name)) usageError(QStringLiteral("Index '%1' already exists").arg(name));
  if (Active()) fieldIndexes(fields);  // unknown fields fail now, not at first use
  indexes_.push_back(Index{name, fields, options, {}, {}, true});
}

void MemDataSet::DeleteIndex(const QString& name) {
  if (indexName_.compare(name, Qt::CaseInsensitive) == 0) SetIndexName({});
  indexes_.erase(
      std::remove_if(indexes_.begin(), indexes_.end(),
                     [&](const Index& ix) { return ix.name.compare(name, Qt::CaseInsensitive) == 0; }),
      indexes_.end());
}

void MemDataSet::SetIndexName(const QString& name) {
  if (name.isEmpty()) {
    indexName_.clear();
    SetSort({});
    return;
  }
  Index* ix = findIndex(name);
  if (!ix) usageError(QStringLiteral("Index '%1' not found").arg(name));
  QStringList sort;
  for (const QString& f : ix->fieldNames.split(QLatin1Char(';'), Qt::SkipEmptyParts))
    sort << (ix->options & ixDescending ? f.trimmed() + QLatin1String(" DESC") : f.trimmed());
  SetSort(sort.join(QLatin1String(", ")));
  indexName_ = ix->name;
}

int MemDataSet::compareSlots(const Index& index, int a, int b) const {
  const Row& ra = slotRow(a);
  const Row& rb = slotRow(b);
  const bool caseless = index.options & ixCaseInsensitive;
  for (int f : index.fields) {
    int c = compareValues(ra[size_t(f)], rb[size_t(f)], caseless);
    if (c != 0) return index.options & ixDescending ? -c : c;
  }
  return a < b ? -1 : (a > b ? 1 : 0);
}

void MemDataSet::ensureIndex(Index& index) {
  if (index.fields.isEmpty()) {
    index.fields = fieldIndexes(index.fieldNames);
    index.dirty = true;
  }
  if (!index.dirty) return;
  index.entries.clear();
  for (int slot = 0; slot < slotCount(); ++slot)
    if (!isDeleted(slot)) index.entries.push_back(slot);
  std::sort(index.entries.begin(), index.entries.end(),
            [&](int a, int b) { return compareSlots(index, a, b) < 0; });
  index.dirty = false;
}

void MemDataSet::insertIntoIndex(Index& index, int slot) {
  auto at = std::lower_bound(index.entries.begin(), index.entries.end(), slot,
                             [&](int a, int b) { return compareSlots(index, a, b) < 0; });
  index.entries.insert(at, slot);
}

void MemDataSet::rowStored(int slot, const Row* before) {
  for (Index& ix : indexes_) {
    if (ix.dirty || bulkLoading_) {
      ix.dirty = true;
      continue;
    }
    if (before) ix.entries.erase(std::find(ix.entries.begin(), ix.entries.end(), slot));
    insertIntoIndex(ix, slot);
  }
}

void MemDataSet::rowRemoved(int slot, const Row&) {
  for (Index& ix : indexes_)
    if (!ix.dirty) ix.entries.erase(std::find(ix.entries.begin(), ix.entries.end(), slot));
}

void MemDataSet::rowsReset() {
  for (Index& ix : indexes_) ix.dirty = true;
}

bool MemDataSet::Locate(const QString& keyFields, const std::vector<rtl::Variant>& values,
                        LocateOptions options) {
  checkBrowseMode();
  const QList<int> fields = fieldIndexes(keyFields);
  if (size_t(fields.size()) != values.size() || (options & loPartialKey))
    return DataSet::Locate(keyFields, values, options);
  Index* index = nullptr;
  for (Index& ix : indexes_) {
    if ((options & loCaseInsensitive) && !(ix.options & ixCaseInsensitive)) continue;
    if (ix.fields.isEmpty()) ix.fields = fieldIndexes(ix.fieldNames);
    if (ix.fields.size() >= fields.size() && ix.fields.mid(0, fields.size()) == fields) {
      index = &ix;
      break;
    }
  }
  if (!index) return DataSet::Locate(keyFields, values, options);

  // The search values as the fields store them, so the index order applies.
  std::vector<rtl::Variant> key;
  try {
    for (int i = 0; i < fields.size(); ++i)
      key.push_back(Field::convert(values[size_t(i)], Fields(fields[i]).DataType()));
  } catch (const rtl::Exception&) {
    return false;
  }
  ensureIndex(*index);
  const bool caseless = index->options & ixCaseInsensitive;
  const int sign = index->options & ixDescending ? -1 : 1;
  auto compareKey = [&](int slot) {
    const Row& r = slotRow(slot);
    for (int i = 0; i < fields.size(); ++i) {
      int c = compareValues(r[size_t(fields[i])], key[size_t(i)], caseless);
      if (c != 0) return sign * c;
    }
    return 0;
  };
  auto first = std::partition_point(index->entries.begin(), index->entries.end(),
                                    [&](int slot) { return compareKey(slot) < 0; });
  auto last =
      std::partition_point(first, index->entries.end(), [&](int slot) { return compareKey(slot) == 0; });

  std::unordered_set<int> matches;
  for (auto it = first; it != last; ++it)
    if (rowMatches(slotRow(*it), fields, values, options)) matches.insert(*it);
  if (matches.empty()) return false;
  // The first match in the visible order, as a scan would find it.
  const std::vector<int>& view = viewSlots();
  for (size_t pos = 0; pos < view.size(); ++pos)
    if (matches.count(view[pos])) {
      moveToPosition(int(pos));
      return true;
    }
  return false;
}

// ---- copies ------------------------------------------------------------------

void MemDataSet::CopyStructure(const DataSet& source) {
  Close();
  ClearFieldDefs();
  for (int i = 0; i < source.FieldCount(); ++i) {
    FieldDef def = source.Fields(i).Def();
    def.calculated = false;
    def.readOnly = false;
    AddField(def);
  }
}

void MemDataSet::CopyFrom(const DataSet& source) {
  if (!Active()) {
    if (FieldDefs().empty()) CopyStructure(source);
    Open();
  }
  Cancel();
  clearRows();
  std::vector<int> from;  // source position of each of our fields, -1 when absent
  for (int i = 0; i < FieldCount(); ++i) {
    const Field* f = Fields(i).Calculated() ? nullptr : source.FindField(Fields(i).FieldName());
    from.push_back(f ? f->Index() : -1);
  }
  bulkLoading_ = true;
  try {
    for (int r = 0; r < source.RecordCount(); ++r) {
      Row row(static_cast<size_t>(rowWidth()));
      for (int i = 0; i < FieldCount(); ++i)
        if (from[size_t(i)] >= 0)
          row[size_t(i)] = Field::convert(source.valueAt(r, from[size_t(i)]), Fields(i).DataType());
      appendRow(std::move(row));
    }
  } catch (...) {
    bulkLoading_ = false;
    throw;
  }
  bulkLoading_ = false;
  rowsReset();
  if (!Sort().isEmpty()) SetSort(Sort());
  First();
  notifyReset();
}

}  // namespace kelpo::db
