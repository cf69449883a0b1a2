// Edits bound to a field of a data source's current record: text (with an
// optional edit mask), dates (masked "dd/mm/yyyy") and numbers or money
// (plain while typed, formatted when left).
#pragma once

#include "platform/widgets/FieldDataLink.h"
#include "platform/widgets/MaskEdit.h"

namespace kelpo::widgets {

class DBEdit : public MaskEdit {
  Q_OBJECT

 public:
  explicit DBEdit(QWidget* parent = nullptr);

  void SetDataSource(DataSource* source) { link_->SetDataSource(source); }
  DataSource* dataSource() const { return link_->dataSource(); }
  void SetDataField(const QString& name) { link_->SetFieldName(name); }
  const QString& DataField() const { return link_->FieldName(); }
  db::Field* Field() const { return link_->Field(); }
  FieldDataLink& DataLink() const { return *link_; }

  // A text the field cannot take (an incomplete mask, a bad date) is
  // pending: kept in the edit and not written.
  bool HasPendingText() const { return link_->Pending(); }

 protected:
  virtual void showField();
  virtual bool writeField();
  void focusOutEvent(QFocusEvent* event) override;

  FieldDataLink* link_;
};

// A date typed through the mask "!99/99/0000;1;_"; a blank edit stores null.
class DBDateEdit : public DBEdit {
  Q_OBJECT

 public:
  explicit DBDateEdit(QWidget* parent = nullptr);

 protected:
  void showField() override;
  bool writeField() override;
};

// Numbers and money: right-aligned, digits, sign and one decimal comma while
// typed; shown through DisplayFormat ("#,##0.00") or as money ("R$1.234,50")
// when the focus is elsewhere.
class DBNumberEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit DBNumberEdit(QWidget* parent = nullptr);

  void SetDataSource(DataSource* source) { link_->SetDataSource(source); }
  void SetDataField(const QString& name) { link_->SetFieldName(name); }
  db::Field* Field() const { return link_->Field(); }
  const QString& DataField() const { return link_->FieldName(); }
  FieldDataLink& DataLink() const { return *link_; }
  void SetDisplayFormat(const QString& format);
  void SetCurrency(bool on);  // money with the currency symbol

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void showField();
  bool writeField();
  QString formatted() const;

  FieldDataLink* link_;
  QString displayFormat_;
  bool currency_ = false;
};

}  // namespace kelpo::widgets
