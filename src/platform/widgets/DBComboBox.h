// Combo boxes whose items carry codes: the screen shows the description and
// the program reads or stores the code. DBComboBox stores the chosen code in
// a field (an item without a code stores its text).
#pragma once

#include "platform/widgets/FieldDataLink.h"

#include <QComboBox>

namespace kelpo::widgets {

class CodeComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit CodeComboBox(QWidget* parent = nullptr);

  void AddItem(const QString& description, const QString& code = {});
  // The code of an item; its text when the item carries none; empty outside the list.
  QString ItemCode(int index) const;
  QString Code() const { return ItemCode(currentIndex()); }
  // Chooses the first item with that code; none (-1) when no item has it.
  void SetCode(const QString& code);
  int IndexOfCode(const QString& code) const;
};

class DBComboBox : public CodeComboBox {
  Q_OBJECT

 public:
  explicit DBComboBox(QWidget* parent = nullptr);

  void SetDataSource(DataSource* source) { link_->SetDataSource(source); }
  void SetDataField(const QString& name) { link_->SetFieldName(name); }
  db::Field* Field() const { return link_->Field(); }
  const QString& DataField() const { return link_->FieldName(); }
  FieldDataLink& DataLink() const { return *link_; }

 private:
  FieldDataLink* link_;
};

}  // namespace kelpo::widgets
