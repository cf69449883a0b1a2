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
  announceDataSet();
}

void DataSource::announceDataSet() {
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
  if (Editing()) emit updateData();
}

void DataSource::rowChanged(db::DataSet&) {
  emit dataChange();
}

void DataSource::dataChanged(db::DataSet&, int) {
  emit dataChange();
}

void DataSource::reset(db::DataSet&) {
  emit dataChange();
}

void DataSource::stateChanged(db::DataSet&) {
  emit stateChange();
}

void DataSource::destroyed(db::DataSet& dataSet) {
  if (&dataSet != dataSet_) return;
  // Forget the dataset before anyone hears: the controls ask for it again.
  dataSet_ = nullptr;
  announceDataSet();
}

}  // namespace kelpo::widgets
