#include "core/util/ListValues.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/rtl/DateFormat.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/StrConvert.h"

namespace kelpo::core {

int TListValue::AsInteger() const {
  int64_t n = 0;
  if (!rtl::TryStrToInt64(fValueData, n) || n < INT32_MIN || n > INT32_MAX) return 0;
  return int(n);
}

rtl::Currency TListValue::AsCurrency() const {
  return rtl::Currency::fromString(fValueData).value_or(rtl::Currency());
}

void TListValue::SetAsCurrency(rtl::Currency value) {
  fValueData = rtl::CurrToStr(value);
}

double TListValue::AsFloat() const {
  double d = 0;
  return rtl::TryStrToFloat(fValueData, d) ? d : 0.0;
}

void TListValue::SetAsFloat(double value) {
  fValueData = rtl::FloatToStr(value);
}

rtl::TDateTime TListValue::AsDateTime() const {
  rtl::TDateTime d;
  return rtl::TryStrToDateTime(fValueData, d) ? d : rtl::TDateTime();
}

void TListValue::SetAsDateTime(rtl::TDateTime value) {
  fValueData = rtl::DateTimeToStr(value);
}

rtl::TDateTime TListValue::AsTime() const {
  rtl::TDateTime d;
  return rtl::TryStrToDateTime(fValueData, d) ? rtl::TDateTime(d.dayNumber() - int64_t(d.dayNumber()))
                                              : rtl::TDateTime();
}

void TListValue::SetAsTime(rtl::TDateTime value) {
  fValueData = rtl::TimeToStr(value);
}

rtl::TDateTime TListValue::AsDate() const {
  return rtl::StrToDate(fValueData);
}

void TListValue::SetAsDate(rtl::TDateTime value) {
  fValueData = rtl::DateToStr(value);
}

TListValue* TListValues::Value(const QString& name) const {
  for (const auto& v : fContainerValues)
    if (v->Name().compare(name, Qt::CaseInsensitive) == 0) return v.get();
  return nullptr;
}

TListValue* TListValues::Value(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return fContainerValues[size_t(index)].get();
}

TListValue* TListValues::AddNewValue(std::unique_ptr<TListValue> value) {
  if (TListValue* existente = Value(value->Name())) {
    existente->SetValue(value->GetValue());
    return existente;
  }
  fContainerValues.push_back(std::move(value));
  return fContainerValues.back().get();
}

template <class Setter>
TListValue* TListValues::adicionar(const QString& name, Setter setter) {
  auto v = std::make_unique<TListValue>(name);
  setter(*v);
  return AddNewValue(std::move(v));
}

TListValue* TListValues::AddValue(const QString& name) {
  return adicionar(name, [](TListValue&) {});
}
TListValue* TListValues::AddValue(const QString& name, const QString& value) {
  return adicionar(name, [&](TListValue& v) { v.SetAsString(value); });
}
TListValue* TListValues::AddValue(const QString& name, bool value) {
  return adicionar(name, [&](TListValue& v) { v.SetAsBoolean(value); });
}
TListValue* TListValues::AddValue(const QString& name, int value) {
  return adicionar(name, [&](TListValue& v) { v.SetAsInteger(value); });
}
TListValue* TListValues::AddValue(const QString& name, double value) {
  return adicionar(name, [&](TListValue& v) { v.SetAsFloat(value); });
}
TListValue* TListValues::AddValue(const QString& name, rtl::Currency value) {
  return adicionar(name, [&](TListValue& v) { v.SetAsCurrency(value); });
}
TListValue* TListValues::AddValue(const QString& name, rtl::TDateTime value) {
  return adicionar(name, [&](TListValue& v) { v.SetAsDateTime(value); });
}
TListValue* TListValues::AddDateValue(const QString& name, rtl::TDateTime value) {
  return adicionar(name, [&](TListValue& v) { v.SetAsDate(value); });
}
TListValue* TListValues::AddTimeValue(const QString& name, rtl::TDateTime value) {
  return adicionar(name, [&](TListValue& v) { v.SetAsTime(value); });
}
TListValue* TListValues::AddWideValue(const QString& name, const QString& value) {
  return adicionar(name, [&](TListValue& v) { v.SetAsWideString(value); });
}

void TListValues::Assign(const TListValues& source) {
  for (const auto& v : source.fContainerValues) AddValue(v->Name(), v->GetValue());
}

void TListValues::AddFieldData(const db::Field& field) {
  using Type = rtl::Variant::Type;
  const QString& nome = field.FieldName();
  switch (field.DataType()) {
    case Type::DateTime:
      AddValue(nome, field.AsDateTime());
      break;
    case Type::Boolean:
      AddValue(nome, field.AsBoolean());
      break;
    case Type::Currency:
      AddValue(nome, field.AsCurrency());
      break;
    case Type::Float:
      AddValue(nome, field.AsFloat());
      break;
    case Type::Integer:
      AddValue(nome, field.AsInteger());
      break;
    case Type::String:
      AddValue(nome, field.AsString());
      break;
    default:
      break;
  }
}

void TListValues::LoadFromDataSet(const db::DataSet& dataSet) {
  for (int i = 0; i < dataSet.FieldCount(); ++i) AddFieldData(dataSet.Fields(i));
}

void TListValues::LoadFromDataSet(const db::DataSet& dataSet, const QStringList& campos) {
  if (campos.isEmpty()) {
    LoadFromDataSet(dataSet);
    return;
  }
  for (const QString& nome : campos) {
    if (nome.trimmed().isEmpty()) continue;
    if (const db::Field* f = dataSet.FindField(nome)) AddFieldData(*f);
  }
}

}  // namespace kelpo::core
