// Multi-line text bound to a field; Enter inserts a line.
#pragma once

#include "platform/widgets/FieldDataLink.h"

#include <QPlainTextEdit>

namespace kelpo::widgets {

class DBMemo : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit DBMemo(QWidget* parent = nullptr);

  void SetDataSource(DataSource* source) { link_->SetDataSource(source); }
  void SetDataField(const QString& name) { link_->SetFieldName(name); }
  db::Field* Field() const { return link_->Field(); }
  const QString& DataField() const { return link_->FieldName(); }
  FieldDataLink& DataLink() const { return *link_; }

 private:
  void showField();

  FieldDataLink* link_;
  bool loading_ = false;
};

}  // namespace kelpo::widgets
