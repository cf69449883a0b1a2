#include "platform/widgets/DBLookupComboBox.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Field.h"

namespace kelpo::widgets {

DBLookupComboBox::DBLookupComboBox(QWidget* parent) : QComboBox(parent), link_(new FieldDataLink(this)) {
  link_->onDataChange = [this] { showField(); };
  link_->onUpdateData = [this] {
    if (db::Field* field = link_->Field()) field->SetValue(KeyValue());
    return true;
  };
  connect(this, &QComboBox::activated, this, [this] {
    if (!link_->UserModified()) showField();
  });
}

void DBLookupComboBox::SetListSource(DataSource* source) {
  if (listSource_) disconnect(listSource_, nullptr, this, nullptr);
  listSource_ = source;
  if (listSource_) {
    // Moving through the list dataset changes no row of it; only its rows matter.
    connect(listSource_, &DataSource::stateChange, this, &DBLookupComboBox::fillList);
    connect(listSource_, &DataSource::dataChange, this, &DBLookupComboBox::fillList);
  }
  fillList();
}

void DBLookupComboBox::SetKeyField(const QString& name) {
  keyField_ = name;
  fillList();
}

void DBLookupComboBox::SetListField(const QString& name) {
  listField_ = name;
  fillList();
}

void DBLookupComboBox::fillList() {
  QSignalBlocker block(this);
  clear();
  keys_.clear();
  const db::DataSet* list = listSource_ ? listSource_->DataSet() : nullptr;
  if (list && list->Active() && !keyField_.isEmpty() && !listField_.isEmpty()) {
    const int key = list->FieldByName(keyField_).Index();
    const int shown = list->FieldByName(listField_).Index();
    for (int row = 0; row < list->RecordCount(); ++row) {
      keys_.push_back(list->valueAt(row, key));
      addItem(list->valueAt(row, shown).toString());
    }
  }
  showField();
}

rtl::Variant DBLookupComboBox::KeyValue() const {
  const int i = currentIndex();
  return i >= 0 && i < int(keys_.size()) ? keys_[size_t(i)] : rtl::Variant();
}

void DBLookupComboBox::SetKeyValue(const rtl::Variant& key) {
  int found = -1;
  if (!key.isNull()) {
    const QString text = key.toString();
    for (size_t i = 0; i < keys_.size() && found < 0; ++i)
      if (!keys_[i].isNull() && keys_[i].toString() == text) found = int(i);
  }
  QSignalBlocker block(this);
  setCurrentIndex(found);
}

void DBLookupComboBox::showField() {
  const db::Field* field = link_->Field();
  SetKeyValue(field ? field->Value() : rtl::Variant());
}

}  // namespace kelpo::widgets
