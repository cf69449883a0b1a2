#include "platform/widgets/DBCheckBox.h"

#include "platform/db/Field.h"

namespace kelpo::widgets {

namespace {

bool listed(const QString& list, const QString& value) {
  for (const QString& item : list.split(u';'))
    if (item.compare(value, Qt::CaseInsensitive) == 0) return true;
  return false;
}

}  // namespace

DBCheckBox::DBCheckBox(QWidget* parent) : DBCheckBox(QString(), parent) {}

DBCheckBox::DBCheckBox(const QString& caption, QWidget* parent)
    : QCheckBox(caption, parent), link_(new FieldDataLink(this)) {
  link_->onDataChange = [this] { showField(); };
  link_->onUpdateData = [this] {
    db::Field* field = link_->Field();
    if (!field) return true;
    if (field->DataType() == rtl::Variant::Type::Boolean)
      field->SetAsBoolean(isChecked());
    else
      field->SetAsString(isChecked() ? valueChecked_.section(u';', 0, 0)
                                     : valueUnchecked_.section(u';', 0, 0));
    return true;
  };
  connect(this, &QCheckBox::clicked, this, [this] {
    // A dataset that cannot edit keeps its value, and so does the box.
    if (!link_->UserModified()) showField();
  });
}

void DBCheckBox::SetValueChecked(const QString& value) {
  valueChecked_ = value;
  showField();
}

void DBCheckBox::SetValueUnchecked(const QString& value) {
  valueUnchecked_ = value;
  showField();
}

void DBCheckBox::showField() {
  const db::Field* field = link_->Field();
  if (!field || field->IsNull()) {
    setChecked(false);
    return;
  }
  if (field->DataType() == rtl::Variant::Type::Boolean) {
    setChecked(field->AsBoolean());
    return;
  }
  setChecked(listed(valueChecked_, field->AsString()));
}

}  // namespace kelpo::widgets
