#include "platform/widgets/DataSource.h"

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
  lastState_ = State();
  emit dataSetChange();
  emit stateChange();
  emit dataChange();
}

bool DataSource::Edit() {
  if (!Active()) return false;
  if (autoEdit_ && dataSet_->State() == db::dsBrowse) dataSet_->Edit();
  CheckState();
  return Editing();
}

void DataSource::UpdateRecord() {
  if (Editing()) emit updateData();
}

void DataSource::CheckState() {
  const db::DataSetState now = State();
  if (now == lastState_) return;
  lastState_ = now;
  emit stateChange();
}

void DataSource::rowChanged(db::DataSet&) {
  CheckState();
  emit dataChange();
}

void DataSource::dataChanged(db::DataSet&, int) {
  CheckState();
  emit dataChange();
}

void DataSource::reset(db::DataSet&) {
  CheckState();
  emit dataChange();
}

}  // namespace kelpo::widgets
