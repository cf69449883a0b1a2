// A combo box that lists the rows of another dataset (ListSource) by
// ListField and stores the chosen row's KeyField in the bound field. The list
// follows the list dataset as it opens, closes and changes.
#pragma once

#include "platform/rtl/Variant.h"
#include "platform/widgets/FieldDataLink.h"

#include <QComboBox>
#include <QPointer>
#include <vector>

namespace kelpo::widgets {

class DBLookupComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit DBLookupComboBox(QWidget* parent = nullptr);

  void SetDataSource(DataSource* source) { link_->SetDataSource(source); }
  void SetDataField(const QString& name) { link_->SetFieldName(name); }
  db::Field* Field() const { return link_->Field(); }
  const QString& DataField() const { return link_->FieldName(); }
  FieldDataLink& DataLink() const { return *link_; }

  void SetListSource(DataSource* source);
  void SetKeyField(const QString& name);
  void SetListField(const QString& name);
  // The key of the chosen row; null when none.
  rtl::Variant KeyValue() const;
  void SetKeyValue(const rtl::Variant& key);

 private:
  void fillList();
  void showField();

  FieldDataLink* link_;
  QPointer<DataSource> listSource_;
  QString keyField_;
  QString listField_;
  std::vector<rtl::Variant> keys_;
};

}  // namespace kelpo::widgets
