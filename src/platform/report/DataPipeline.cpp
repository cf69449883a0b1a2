#include "platform/report/DataPipeline.h"

#include "platform/db/DataSet.h"
#include "platform/report/ReportError.h"

#include <numeric>

namespace kelpo::report {

using rtl::Variant;

namespace {

// A link value as a key: numbers of any type compare by value, so an
// integer id links to the same id read as numeric.
QString keyPart(const Variant& v) {
  switch (v.type()) {
    case Variant::Type::Integer:
    case Variant::Type::Float:
    case Variant::Type::Currency:
    case Variant::Type::Boolean:
    case Variant::Type::DateTime:
      return QString::number(v.toDouble(), 'g', 17);
    default:
      return v.toString();
  }
}

}  // namespace

DataPipeline::DataPipeline(QString name, const db::DataSet& dataSet)
    : name_(std::move(name)), dataSet_(&dataSet) {
  if (!dataSet.Active())
    throw EReportError(QStringLiteral("Pipeline \"%1\": conjunto de dados fechado").arg(name_));
  allRows_.resize(size_t(dataSet.RecordCount()));
  std::iota(allRows_.begin(), allRows_.end(), 0);
}

DataPipeline::DataPipeline(QString name, std::unique_ptr<db::DataSet> owned)
    : DataPipeline(std::move(name), *owned) {
  owned_ = std::move(owned);
}

DataPipeline::~DataPipeline() = default;

void DataPipeline::setMaster(DataPipeline* master, QStringList fields) {
  master_ = master;
  linkFields_ = std::move(fields);
  linkIndexes_.clear();
  masterLinkIndexes_.clear();
  for (const auto& f : linkFields_) {
    linkIndexes_.push_back(fieldIndex(f));
    masterLinkIndexes_.push_back(master->fieldIndex(f));
  }
  linkIndexBuilt_ = false;
}

int DataPipeline::findFieldIndex(const QString& field) const {
  auto it = fieldCache_.constFind(field);
  if (it != fieldCache_.constEnd()) return *it;
  const db::Field* f = dataSet_->FindField(field);
  const int index = f ? f->Index() : -1;
  fieldCache_.insert(field, index);
  return index;
}

int DataPipeline::fieldIndex(const QString& field) const {
  const int index = findFieldIndex(field);
  if (index < 0)
    throw EReportError(QStringLiteral("Campo \"%1\" não encontrado no pipeline \"%2\"").arg(field, name_));
  return index;
}

bool DataPipeline::hasField(const QString& field) const {
  return findFieldIndex(field) >= 0;
}

Variant DataPipeline::peek(const QString& field) const {
  const int index = fieldIndex(field);
  if (!hasNext()) return {};
  return dataSet_->valueAt(rows_[size_t(position_ + 1)], index);
}

QString DataPipeline::keyOf(const std::vector<int>& fields, int row, bool& hasNull) const {
  QString key;
  for (int f : fields) {
    const Variant& v = dataSet_->valueAt(row, f);
    if (v.isNull()) hasNull = true;
    key += keyPart(v);
    key += QChar(0x1f);
  }
  return key;
}

QString DataPipeline::masterKey(bool& hasNull) const {
  QString key;
  for (int f : masterLinkIndexes_) {
    const Variant v = master_->eof()
                          ? Variant()
                          : master_->dataSet_->valueAt(master_->rows_[size_t(master_->position_)], f);
    if (v.isNull()) hasNull = true;
    key += keyPart(v);
    key += QChar(0x1f);
  }
  return key;
}

void DataPipeline::buildLinkIndex() {
  linkIndex_.clear();
  for (int row : allRows_) {
    bool hasNull = false;
    const QString key = keyOf(linkIndexes_, row, hasNull);
    if (!hasNull) linkIndex_[key].push_back(row);
  }
  linkIndexBuilt_ = true;
}

void DataPipeline::first() {
  position_ = 0;
  if (!master_ || linkFields_.isEmpty()) {
    rows_ = allRows_;
    return;
  }
  if (!linkIndexBuilt_) buildLinkIndex();
  bool hasNull = false;
  const QString key = masterKey(hasNull);
  rows_.clear();
  if (hasNull) return;  // a null key links to nothing
  auto it = linkIndex_.constFind(key);
  if (it != linkIndex_.constEnd()) rows_ = *it;
}

void DataPipeline::next() {
  if (!eof()) ++position_;
}

Variant DataPipeline::value(const QString& field) const {
  const int index = fieldIndex(field);
  if (eof()) return {};
  return dataSet_->valueAt(rows_[size_t(position_)], index);
}

std::vector<std::vector<Variant>> DataPipeline::rowsInScope(const QStringList& fields) {
  std::vector<int> indexes;
  for (const auto& f : fields) indexes.push_back(fieldIndex(f));
  const std::vector<int> savedRows = rows_;
  const int savedPosition = position_;
  first();
  std::vector<std::vector<Variant>> result;
  for (int row : rows_) {
    auto& values = result.emplace_back();
    for (int f : indexes) values.push_back(dataSet_->valueAt(row, f));
  }
  rows_ = savedRows;
  position_ = savedPosition;
  return result;
}

QStringList DataPipeline::parseLinkFields(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return {};
  if (!trimmed.contains(u';')) return {trimmed};
  QStringList parts = trimmed.split(u';');
  parts.removeLast();  // what follows the last ";"
  QStringList fields;
  for (const auto& p : parts)
    if (!p.trimmed().isEmpty()) fields << p.trimmed();
  return fields;
}

}  // namespace kelpo::report
