// The tie between one control and one field of a data source's current
// record. The control gives three callbacks: show the field (or nothing when
// there is no record), write its value into the field, and react to the
// dataset's state. A field name the open dataset lacks raises an error that
// names the control and the field.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "platform/widgets/DataSource.h"

class QWidget;

namespace kelpo::db {
class Field;
}

namespace kelpo::widgets {

class FieldDataLink : public QObject {
  Q_OBJECT

 public:
  explicit FieldDataLink(QWidget* control);
  ~FieldDataLink() override;

  void SetDataSource(DataSource* source);
  DataSource* dataSource() const { return source_; }
  void SetFieldName(const QString& name);
  const QString& FieldName() const { return fieldName_; }

  // The bound field of the current record; null when nothing is bound or the
  // dataset is closed.
  db::Field* Field() const;
  bool Active() const { return source_ && source_->Active(); }
  bool Editing() const { return source_ && source_->Editing(); }
  // Whether the field can take a value now: the dataset edits (AutoEdit
  // puts it into edit) and the field is not read-only.
  bool CanModify() const;

  // The control's value changed: edit, then write it.
  void Modified();
  // Modified for a change the user made: a text the field cannot convert
  // yet stays pending; a field that cannot change, or a dataset that
  // refuses the edit (shown to the user), answers false and the control
  // shows the field again.
  bool UserModified();
  // The user leaves the control: hands over a pending text, showing why
  // when the field refuses it. False when it stays pending.
  bool CommitOnExit();
  // Writes the value now when the control holds a change not yet written.
  void UpdateRecord();
  bool Pending() const { return pending_; }
  // Shows the field again, dropping what the control held.
  void Reset();

  std::function<void()> onDataChange;
  // Answers false when the control holds nothing the field can take yet
  // (a half-typed mask); the change stays pending.
  std::function<bool()> onUpdateData;
  std::function<void()> onStateChange;

 private:
  friend class DataSource;  // tells the link directly, never through a signal
  void dataChange();
  void stateChange();
  void checkField() const;

  QWidget* control_;
  QPointer<DataSource> source_;
  QString fieldName_;
  bool writing_ = false;
  bool pending_ = false;
};

}  // namespace kelpo::widgets
