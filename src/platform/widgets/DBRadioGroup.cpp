#include "platform/widgets/DBRadioGroup.h"

#include "platform/db/Field.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kelpo::widgets {

DBRadioGroup::DBRadioGroup(QWidget* parent) : DBRadioGroup(QString(), parent) {}

DBRadioGroup::DBRadioGroup(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent), link_(new FieldDataLink(this)), group_(new QButtonGroup(this)) {
  group_->setExclusive(true);
  new QVBoxLayout(this);
  link_->onDataChange = [this] { showField(); };
  link_->onUpdateData = [this] {
    db::Field* field = link_->Field();
    if (!field) return true;
    if (ItemIndex() < 0)
      field->Clear();
    else
      field->SetAsString(Value());
    return true;
  };
  connect(group_, &QButtonGroup::idClicked, this, [this](int index) {
    if (!link_->UserModified() && link_->Field()) showField();
    emit clicked(index);
  });
}

void DBRadioGroup::SetItems(const QStringList& captions) {
  for (QAbstractButton* b : group_->buttons()) {
    group_->removeButton(b);
    delete b;
  }
  items_ = captions;
  for (int i = 0; i < captions.size(); ++i) {
    auto* button = new QRadioButton(captions[i], this);
    button->setObjectName(QStringLiteral("%1_%2").arg(objectName()).arg(i));
    layout()->addWidget(button);
    group_->addButton(button, i);
  }
  showField();
}

void DBRadioGroup::SetValues(const QStringList& values) {
  values_ = values;
  showField();
}

int DBRadioGroup::ItemIndex() const {
  return group_->checkedId();
}

void DBRadioGroup::SetItemIndex(int index) {
  if (QAbstractButton* b = group_->button(index)) {
    b->setChecked(true);
    return;
  }
  // Unchecking the last checked button of an exclusive group needs the group off for a moment.
  group_->setExclusive(false);
  for (QAbstractButton* b : group_->buttons()) b->setChecked(false);
  group_->setExclusive(true);
}

QString DBRadioGroup::valueOf(int index) const {
  if (index < 0) return {};
  return index < values_.size() ? values_[index] : items_.value(index);
}

QString DBRadioGroup::Value() const {
  return valueOf(ItemIndex());
}

void DBRadioGroup::showField() {
  const db::Field* field = link_->Field();
  int found = -1;
  if (field && !field->IsNull()) {
    const QString value = field->AsString();
    for (int i = 0; i < items_.size() && found < 0; ++i)
      if (valueOf(i) == value) found = i;
  }
  SetItemIndex(found);
}

}  // namespace kelpo::widgets
