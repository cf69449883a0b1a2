#include "platform/widgets/FieldDataLink.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/widgets/MessageDialogs.h"

#include <QWidget>

namespace kelpo::widgets {

FieldDataLink::FieldDataLink(QWidget* control) : QObject(control), control_(control) {}

FieldDataLink::~FieldDataLink() {
  if (source_) source_->removeLink(this);
}

void FieldDataLink::SetDataSource(DataSource* source) {
  if (source == source_) return;
  if (source_) source_->removeLink(this);
  source_ = source;
  if (source_) source_->addLink(this);
  checkField();
  Reset();
}

void FieldDataLink::SetFieldName(const QString& name) {
  fieldName_ = name;
  checkField();
  Reset();
}

void FieldDataLink::checkField() const {
  if (!Active() || fieldName_.isEmpty()) return;
  if (!source_->DataSet()->FindField(fieldName_))
    throw db::EDatabaseError(
        QStringLiteral("%1: Field '%2' not found").arg(control_->objectName(), fieldName_),
        db::EDatabaseError::Kind::Usage);
}

db::Field* FieldDataLink::Field() const {
  if (!Active() || fieldName_.isEmpty()) return nullptr;
  checkField();
  return source_->DataSet()->FindField(fieldName_);
}

bool FieldDataLink::CanModify() const {
  const db::Field* field = Field();
  return field && !field->ReadOnly() && !field->Calculated() && (Editing() || source_->AutoEdit());
}

bool FieldDataLink::UserModified() {
  if (!CanModify()) return false;
  try {
    Modified();
  } catch (const rtl::EConvertError&) {
    return true;  // pending until the text converts
  } catch (const std::exception& e) {
    if (Editing()) return true;
    pending_ = false;
    ShowException(e, control_);
    return false;
  }
  return Editing();
}

bool FieldDataLink::CommitOnExit() {
  if (!pending_) return true;
  try {
    UpdateRecord();
  } catch (const std::exception& e) {
    ShowException(e, control_);
  }
  return !pending_;
}

void FieldDataLink::Modified() {
  if (!CanModify()) return;
  pending_ = true;
  if (!Editing() && !source_->Edit()) return;
  UpdateRecord();
}

void FieldDataLink::UpdateRecord() {
  if (!pending_ || !Editing() || !onUpdateData) return;
  // The write notifies every control of the record; this one keeps its text.
  writing_ = true;
  bool taken = false;
  try {
    taken = onUpdateData();
  } catch (...) {
    writing_ = false;
    throw;
  }
  writing_ = false;
  pending_ = !taken;
}

void FieldDataLink::Reset() {
  pending_ = false;
  if (onDataChange) onDataChange();
}

void FieldDataLink::dataChange() {
  if (writing_) return;
  checkField();
  // A half-typed value in the focused control survives changes of the other fields.
  if (pending_ && Editing() && control_->hasFocus()) return;
  Reset();
}

void FieldDataLink::stateChange() {
  // The values stay, but an edit shows them otherwise while editing, and a
  // change held for a record that was posted or cancelled meanwhile is gone.
  // A change on its way into the record that just went into edit stays.
  if (!writing_ && !(pending_ && Editing())) Reset();
  if (onStateChange) onStateChange();
}

}  // namespace kelpo::widgets
