#include "platform/widgets/DBEdit.h"

#include "platform/db/Field.h"
#include "platform/rtl/DateFormat.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/StrConvert.h"

#include <QKeyEvent>

namespace kelpo::widgets {

using rtl::Variant;

// ---- DBEdit ----------------------------------------------------------------

DBEdit::DBEdit(QWidget* parent) : MaskEdit(parent), link_(new FieldDataLink(this)) {
  link_->onDataChange = [this] { showField(); };
  link_->onUpdateData = [this] { return writeField(); };
  connect(this, &MaskEdit::userEdited, this, [this] {
    if (!link_->UserModified()) showField();
  });
}

void DBEdit::showField() {
  const db::Field* field = link_->Field();
  if (!field) {
    SetText(QString());
    return;
  }
  if (HasMask()) {
    SetText(field->AsString());
    return;
  }
  if (field->DataType() == Variant::Type::String && field->Size() > 0) setMaxLength(field->Size());
  setText(hasFocus() && link_->Editing() ? field->AsString() : field->DisplayText());
}

bool DBEdit::writeField() {
  db::Field* field = link_->Field();
  if (!field) return true;
  if (IsBlank()) {
    field->Clear();
    return true;
  }
  if (!IsComplete()) return false;
  field->SetAsString(Text());
  return true;
}

void DBEdit::focusOutEvent(QFocusEvent* event) {
  MaskEdit::focusOutEvent(event);
  // Leaving hands the text over; one the field cannot take stays pending in the edit.
  if (link_->CommitOnExit()) showField();
}

// ---- DBDateEdit ------------------------------------------------------------

DBDateEdit::DBDateEdit(QWidget* parent) : DBEdit(parent) {
  SetEditMask(QStringLiteral("!99/99/0000;1;_"));
}

void DBDateEdit::showField() {
  const db::Field* field = link_->Field();
  if (!field || field->IsNull()) {
    Clear();
    return;
  }
  SetText(rtl::FormatDateTime(u"dd/mm/yyyy", field->AsDateTime()));
}

bool DBDateEdit::writeField() {
  db::Field* field = link_->Field();
  if (!field) return true;
  if (IsBlank()) {
    field->Clear();
    return true;
  }
  rtl::TDateTime date;
  if (!IsComplete() || !rtl::TryStrToDateTime(Text(), date)) return false;
  field->SetAsDateTime(date);
  return true;
}

// ---- DBNumberEdit ----------------------------------------------------------

DBNumberEdit::DBNumberEdit(QWidget* parent) : QLineEdit(parent), link_(new FieldDataLink(this)) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  link_->onDataChange = [this] { showField(); };
  link_->onUpdateData = [this] { return writeField(); };
  connect(this, &QLineEdit::textEdited, this, [this] {
    if (!link_->UserModified()) showField();
  });
}

void DBNumberEdit::SetDisplayFormat(const QString& format) {
  displayFormat_ = format;
  showField();
}

void DBNumberEdit::SetCurrency(bool on) {
  currency_ = on;
  showField();
}

QString DBNumberEdit::formatted() const {
  const db::Field* field = link_->Field();
  if (!field || field->IsNull()) return {};
  if (currency_) return rtl::CurrToStrF(field->AsCurrency(), rtl::TFloatFormat::ffCurrency, 2);
  if (displayFormat_.isEmpty()) return field->DisplayText();
  if (field->DataType() == Variant::Type::Currency)
    return rtl::FormatCurr(displayFormat_, field->AsCurrency());
  return rtl::FormatFloat(displayFormat_, field->AsFloat());
}

void DBNumberEdit::showField() {
  const db::Field* field = link_->Field();
  if (!field) {
    setText(QString());
    return;
  }
  setText(hasFocus() ? field->AsString() : formatted());
}

bool DBNumberEdit::writeField() {
  db::Field* field = link_->Field();
  if (!field) return true;
  const QString t = text().trimmed();
  if (t.isEmpty() || t == u"-" || t == u"+") {
    if (t.isEmpty()) field->Clear();
    return t.isEmpty();
  }
  double probe = 0;
  if (!rtl::TryStrToFloat(t, probe)) return false;
  field->SetAsString(t);
  return true;
}

void DBNumberEdit::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text();
  const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (!command && !typed.isEmpty() && typed[0].unicode() >= 32) {
    const QChar c = typed[0];
    const QChar decimal = rtl::FormatSettings().DecimalSeparator;
    const bool accepted =
        c.isDigit() || c == u'-' || c == u'+' || (c == decimal && !text().contains(decimal));
    if (!accepted) return;
  }
  QLineEdit::keyPressEvent(event);
}

void DBNumberEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (!link_->Pending()) showField();
}

void DBNumberEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (link_->CommitOnExit()) showField();
}

}  // namespace kelpo::widgets
