// One column of a DataSet, read and written through the dataset's current
// record. Setting a value converts it to the field's type, so code can
// assign text to a money field ("4,99") as the screens do.
#pragma once

#include "platform/rtl/Variant.h"

#include <QString>
#include <functional>

namespace kelpo::db {

class DataSet;

struct FieldDef {
  QString name;
  rtl::Variant::Type type = rtl::Variant::Type::String;
  int size = 0;  // declared length of text, 0 when unknown
  bool required = false;
  bool readOnly = false;
  bool calculated = false;  // filled by OnCalcFields, never stored
};

class Field {
 public:
  Field(DataSet& dataSet, int index, FieldDef def)
      : dataSet_(&dataSet), index_(index), def_(std::move(def)) {}
  Field(const Field&) = delete;
  Field& operator=(const Field&) = delete;

  const QString& FieldName() const { return def_.name; }
  rtl::Variant::Type DataType() const { return def_.type; }
  int Size() const { return def_.size; }
  bool Required() const { return def_.required; }
  bool ReadOnly() const { return def_.readOnly; }
  bool Calculated() const { return def_.calculated; }
  void SetRequired(bool value) { def_.required = value; }
  void SetReadOnly(bool value) { def_.readOnly = value; }
  int Index() const { return index_; }
  const FieldDef& Def() const { return def_; }
  DataSet& dataSet() const { return *dataSet_; }

  const rtl::Variant& Value() const;
  // The value before the current edit; the current value outside an edit,
  // null for a record being inserted.
  rtl::Variant OldValue() const;
  bool IsNull() const;

  QString AsString() const;
  int AsInteger() const;
  int64_t AsLargeInt() const;
  double AsFloat() const;
  rtl::Currency AsCurrency() const;
  rtl::TDateTime AsDateTime() const;
  bool AsBoolean() const;
  // AsString passed through OnGetText when one is set (display formats).
  QString DisplayText() const;

  // Setters raise EDatabaseError (Kind::Usage) unless the dataset is in edit
  // or insert state, and EConvertError when the value does not fit the type.
  void SetValue(const rtl::Variant& value);
  void SetAsString(const QString& value);
  void SetAsInteger(int value) { SetValue(rtl::Variant(value)); }
  void SetAsLargeInt(int64_t value) { SetValue(rtl::Variant(value)); }
  void SetAsFloat(double value) { SetValue(rtl::Variant(value)); }
  void SetAsCurrency(rtl::Currency value) { SetValue(rtl::Variant(value)); }
  void SetAsDateTime(rtl::TDateTime value) { SetValue(rtl::Variant::fromDateTime(value)); }
  void SetAsBoolean(bool value) { SetValue(rtl::Variant(value)); }
  void Clear() { SetValue(rtl::Variant()); }

  std::function<QString(const Field&)> OnGetText;

  // The value converted to `type` as a field of that type stores it: empty
  // text is null, numbers read with a decimal comma or point.
  static rtl::Variant convert(const rtl::Variant& value, rtl::Variant::Type type);

 private:
  DataSet* dataSet_;
  int index_;
  FieldDef def_;
};

}  // namespace kelpo::db
