#include "platform/widgets/DBComboBox.h"

#include "platform/db/Field.h"

#include <QAbstractItemModel>

namespace kelpo::widgets {

namespace {
constexpr int kCodeRole = Qt::UserRole;
}

CodeComboBox::CodeComboBox(QWidget* parent) : QComboBox(parent) {}

void CodeComboBox::AddItem(const QString& description, const QString& code) {
  // The code goes in with the item, so whoever hears of the new row sees it.
  addItem(description, code.isNull() ? QVariant() : QVariant(code));
}

QString CodeComboBox::ItemCode(int index) const {
  if (index < 0 || index >= count()) return {};
  const QVariant code = itemData(index, kCodeRole);
  return code.isValid() ? code.toString() : itemText(index);
}

int CodeComboBox::IndexOfCode(const QString& code) const {
  for (int i = 0; i < count(); ++i)
    if (ItemCode(i) == code) return i;
  return -1;
}

void CodeComboBox::SetCode(const QString& code) {
  setCurrentIndex(IndexOfCode(code));
}

DBComboBox::DBComboBox(QWidget* parent) : CodeComboBox(parent), link_(new FieldDataLink(this)) {
  link_->onDataChange = [this] {
    const db::Field* field = link_->Field();
    if (!field || field->IsNull())
      setCurrentIndex(-1);
    else
      SetCode(field->AsString());
  };
  link_->onUpdateData = [this] {
    db::Field* field = link_->Field();
    if (!field) return true;
    if (currentIndex() < 0)
      field->Clear();
    else
      field->SetAsString(Code());
    return true;
  };
  // Items filled after binding still show the field's code.
  connect(model(), &QAbstractItemModel::rowsInserted, this, [this] {
    if (!link_->Pending()) link_->Reset();
  });
  connect(this, &QComboBox::activated, this, [this] {
    if (!link_->UserModified()) link_->Reset();
  });
}

}  // namespace kelpo::widgets
