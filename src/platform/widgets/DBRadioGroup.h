// A group of radio buttons bound to a field: item i stores Values[i], or its
// caption when no values are given. A stored value matching no item checks
// none.
#pragma once

#include "platform/widgets/FieldDataLink.h"

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

namespace kelpo::widgets {

class DBRadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  explicit DBRadioGroup(QWidget* parent = nullptr);
  DBRadioGroup(const QString& caption, QWidget* parent = nullptr);

  void SetDataSource(DataSource* source) { link_->SetDataSource(source); }
  void SetDataField(const QString& name) { link_->SetFieldName(name); }
  db::Field* Field() const { return link_->Field(); }
  const QString& DataField() const { return link_->FieldName(); }
  FieldDataLink& DataLink() const { return *link_; }

  void SetItems(const QStringList& captions);
  void SetValues(const QStringList& values);
  const QStringList& Items() const { return items_; }
  int ItemIndex() const;
  void SetItemIndex(int index);
  QString Value() const;  // the value of the checked item; empty when none

 signals:
  void clicked(int index);

 private:
  void showField();
  QString valueOf(int index) const;

  FieldDataLink* link_;
  QButtonGroup* group_;
  QStringList items_;
  QStringList values_;
};

}  // namespace kelpo::widgets
