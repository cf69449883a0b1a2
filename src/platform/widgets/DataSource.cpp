#include "platform/widgets/DataSource.h"

#include "platform/widgets/FieldDataLink.h"

#include <algorithm>

namespace kelpo::widgets {

DataSource::DataSource(QObject* parent) : QObject(parent) {}

DataSource::DataSource(db::DataSet* dataSet, QObject* parent) : QObject(parent) {
  SetDataSet(dataSet);
}

DataSource::~DataSource() {
  if (dataSet_) dataSet_->RemoveObserver(this);
}

void DataSource::SetDataSet(db::DataSet* dataSet) {
  if (dataSet == dataSet_) return;
  if (dataSet_) dataSet_->RemoveObserver(this);
  dataSet_ = dataSet;
  if (dataSet_) dataSet_->AddObserver(this);
  announceDataSet();
}

void DataSource::addLink(FieldDataLink* link) {
  links_.emplace_back(link);
}

void DataSource::removeLink(FieldDataLink* link) {
  std::erase_if(links_, [link](const QPointer<FieldDataLink>& l) { return l.isNull() || l == link; });
}

void DataSource::linksDataChange() {
  for (const auto& link : linksNow())
    if (link) link->dataChange();
}

void DataSource::linksStateChange() {
  for (const auto& link : linksNow())
    if (link) link->stateChange();
}

void DataSource::announceDataSet() {
  linksStateChange();
  linksDataChange();
  emit dataSetChange();
  emit stateChange();
  emit dataChange();
}

bool DataSource::Edit() {
  if (!Active()) return false;
  if (autoEdit_ && dataSet_->State() == db::dsBrowse) dataSet_->Edit();
  return Editing();
}

void DataSource::UpdateRecord() {
  if (!Editing()) return;
  for (const auto& link : linksNow())
    if (link) link->UpdateRecord();
  emit updateData();
}

void DataSource::rowChanged(db::DataSet&) {
  linksDataChange();
  emit dataChange();
}

void DataSource::dataChanged(db::DataSet&, int) {
  linksDataChange();
  emit dataChange();
}

void DataSource::reset(db::DataSet&) {
  linksDataChange();
  emit dataChange();
}

void DataSource::stateChanged(db::DataSet&) {
  linksStateChange();
  emit stateChange();
}

void DataSource::destroyed(db::DataSet& dataSet) {
  if (&dataSet != dataSet_) return;
  // Forget the dataset before anyone hears: the controls ask for it again.
  dataSet_ = nullptr;
  announceDataSet();
}

}  // namespace kelpo::widgets
