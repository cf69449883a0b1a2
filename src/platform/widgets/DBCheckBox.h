// A check box bound to a field: a Boolean field takes true and false, any
// other field the texts ValueChecked and ValueUnchecked ("1"/"0", "S"/"N").
// A value that is neither shows unchecked.
#pragma once

#include "platform/widgets/FieldDataLink.h"

#include <QCheckBox>

namespace kelpo::widgets {

class DBCheckBox : public QCheckBox {
  Q_OBJECT

 public:
  explicit DBCheckBox(QWidget* parent = nullptr);
  DBCheckBox(const QString& caption, QWidget* parent = nullptr);

  void SetDataSource(DataSource* source) { link_->SetDataSource(source); }
  void SetDataField(const QString& name) { link_->SetFieldName(name); }
  db::Field* Field() const { return link_->Field(); }
  const QString& DataField() const { return link_->FieldName(); }
  FieldDataLink& DataLink() const { return *link_; }

  // ValueChecked may list several texts separated by ';' (the first is written).
  void SetValueChecked(const QString& value);
  void SetValueUnchecked(const QString& value);
  const QString& ValueChecked() const { return valueChecked_; }
  const QString& ValueUnchecked() const { return valueUnchecked_; }

 private:
  void showField();
  FieldDataLink* link_;
  QString valueChecked_ = QStringLiteral("True");
  QString valueUnchecked_ = QStringLiteral("False");
};

}  // namespace kelpo::widgets
