#include "platform/widgets/DBMemo.h"

#include "platform/db/Field.h"

namespace kelpo::widgets {

DBMemo::DBMemo(QWidget* parent) : QPlainTextEdit(parent), link_(new FieldDataLink(this)) {
  link_->onDataChange = [this] { showField(); };
  link_->onUpdateData = [this] {
    if (db::Field* field = link_->Field()) field->SetAsString(toPlainText());
    return true;
  };
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (loading_) return;
    if (!link_->UserModified()) showField();
  });
}

void DBMemo::showField() {
  const db::Field* field = link_->Field();
  const QString text = field ? field->AsString() : QString();
  if (text == toPlainText()) return;
  loading_ = true;
  setPlainText(text);
  loading_ = false;
}

}  // namespace kelpo::widgets
