// Named values of one record, held as text and read back through typed
// accessors: what a record picker copies out of the record the user chose.
// Conversions use the program's format settings; a text that does not read
// as the type asked gives 0, except a date, which raises the conversion error.
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace kelpo::db {
class DataSet;
class Field;
}  // namespace kelpo::db

namespace kelpo::core {

class TListValue {
 public:
  explicit TListValue(const QString& name) : fValueName(name) {}

  const QString& Name() const { return fValueName; }
  bool IsEmpty() const { return fValueData.trimmed().isEmpty(); }

  const QString& GetValue() const { return fValueData; }
  void SetValue(const QString& value) { fValueData = value; }

  const QString& AsString() const { return fValueData; }
  void SetAsString(const QString& value) { fValueData = value; }
  int AsInteger() const;
  void SetAsInteger(int value) { fValueData = QString::number(value); }
  bool AsBoolean() const { return fValueData == QLatin1String("1"); }
  void SetAsBoolean(bool value) { fValueData = value ? QStringLiteral("1") : QStringLiteral("0"); }
  rtl::Currency AsCurrency() const;
  void SetAsCurrency(rtl::Currency value);
  double AsFloat() const;
  void SetAsFloat(double value);
  rtl::TDateTime AsDateTime() const;
  void SetAsDateTime(rtl::TDateTime value);
  rtl::TDateTime AsTime() const;
  void SetAsTime(rtl::TDateTime value);
  // EConvertError when the text is not a date.
  rtl::TDateTime AsDate() const;
  void SetAsDate(rtl::TDateTime value);
  // A slot of its own; the text is left alone.
  const QString& AsWideString() const { return fValueMemo; }
  void SetAsWideString(const QString& value) { fValueMemo = value; }

 private:
  QString fValueName;
  QString fValueData;
  QString fValueMemo;
};

class TListValues {
 public:
  explicit TListValues(const QString& name) : fTabela(name) {}
  TListValues(const TListValues&) = delete;
  TListValues& operator=(const TListValues&) = delete;

  const QString& EntityName() const { return fTabela; }
  bool IsEmpty() const { return fContainerValues.empty(); }
  int Count() const { return int(fContainerValues.size()); }

  // Names compare without regard to case; none when absent or out of range.
  TListValue* Value(const QString& name) const;
  TListValue* Value(int index) const;
  bool Exists(const QString& name) const { return Value(name) != nullptr; }

  // An entry of a name already held gives that entry its text instead.
  TListValue* AddNewValue(std::unique_ptr<TListValue> value);
  TListValue* AddValue(const QString& name);
  TListValue* AddValue(const QString& name, const QString& value);
  TListValue* AddValue(const QString& name, const char* value) {
    return AddValue(name, QString::fromUtf8(value));
  }
  TListValue* AddValue(const QString& name, bool value);
  TListValue* AddValue(const QString& name, int value);
  TListValue* AddValue(const QString& name, double value);
  TListValue* AddValue(const QString& name, rtl::Currency value);
  TListValue* AddValue(const QString& name, rtl::TDateTime value);  // date and time
  TListValue* AddDateValue(const QString& name, rtl::TDateTime value);
  TListValue* AddTimeValue(const QString& name, rtl::TDateTime value);
  TListValue* AddWideValue(const QString& name, const QString& value);

  void Assign(const TListValues& source);
  // One field of the dataset's current record, by its type; a field of a
  // type without a text form (binary) adds nothing.
  void AddFieldData(const db::Field& field);
  void LoadFromDataSet(const db::DataSet& dataSet);
  // Only the named fields (blank names and names the dataset lacks are
  // skipped); no names at all loads every field.
  void LoadFromDataSet(const db::DataSet& dataSet, const QStringList& campos);

 private:
  template <class Setter>
  TListValue* adicionar(const QString& name, Setter setter);

  QString fTabela;
  std::vector<std::unique_ptr<TListValue>> fContainerValues;
};

}  // namespace kelpo::core
