#include "platform/db/Field.h"

#include "platform/db/DataSet.h"
#include "platform/rtl/Exception.h"

namespace kelpo::db {

namespace {

using Type = rtl::Variant::Type;

[[noreturn]] void notA(const QString& text, const char* what) {
  throw rtl::EConvertError(QStringLiteral("'%1' is not a valid %2").arg(text, QLatin1String(what)));
}

int64_t parseInteger(const QString& text) {
  bool ok = false;
  const qlonglong v = text.toLongLong(&ok);
  if (!ok) notA(text, "integer value");
  return v;
}

// "1.234,5" and "1234,5" (comma decimals, dots grouping) or "1234.5".
double parseFloat(const QString& text) {
  QString s = text;
  if (s.contains(QLatin1Char(','))) {
    s.remove(QLatin1Char('.'));
    s.replace(QLatin1Char(','), QLatin1Char('.'));
  }
  bool ok = false;
  const double v = s.toDouble(&ok);
  if (!ok) notA(text, "floating point value");
  return v;
}

rtl::Variant fromText(const QString& raw, Type type) {
  const QString text = raw.trimmed();
  if (text.isEmpty()) return {};
  switch (type) {
    case Type::Integer:
      return rtl::Variant(parseInteger(text));
    case Type::Float:
      return rtl::Variant(parseFloat(text));
    case Type::Currency: {
      auto c = rtl::Currency::fromString(text);
      if (!c) notA(text, "currency value");
      return rtl::Variant(*c);
    }
    case Type::DateTime:
      return rtl::Variant::fromDateTime(rtl::Variant(text).toDateTime());
    case Type::Boolean:
      return rtl::Variant(rtl::Variant(text).toBool());
    case Type::Blob:
      return rtl::Variant(raw.toUtf8());
    default:
      return rtl::Variant(raw);
  }
}

}  // namespace

rtl::Variant Field::convert(const rtl::Variant& value, Type type) {
  const Type from = value.type();
  if (from == Type::Null || type == Type::Null) return value;
  if (from == Type::String) {
    if (type == Type::String) return value.toString().isEmpty() ? rtl::Variant() : value;
    return fromText(value.toString(), type);
  }
  if (from == type) return value;
  switch (type) {
    case Type::String: {
      QString text = value.toString();
      return text.isEmpty() ? rtl::Variant() : rtl::Variant(text);
    }
    case Type::Integer:
      return rtl::Variant(value.toInt64());
    case Type::Float:
      return rtl::Variant(value.toDouble());
    case Type::Currency:
      return rtl::Variant(value.toCurrency());
    case Type::DateTime:
      return rtl::Variant::fromDateTime(value.toDateTime());
    case Type::Boolean:
      return rtl::Variant(value.toBool());
    case Type::Blob:
      return rtl::Variant(value.toBlob());
    default:
      return value;
  }
}

const rtl::Variant& Field::Value() const {
  return dataSet_->currentValue(index_);
}

rtl::Variant Field::OldValue() const {
  return dataSet_->oldValue(index_);
}

QString Field::AsString() const {
  return Value().toString();
}
int Field::AsInteger() const {
  return int(Value().toInt64());
}
int64_t Field::AsLargeInt() const {
  return Value().toInt64();
}
double Field::AsFloat() const {
  return Value().toDouble();
}
rtl::Currency Field::AsCurrency() const {
  return Value().toCurrency();
}
rtl::TDateTime Field::AsDateTime() const {
  return Value().toDateTime();
}
bool Field::AsBoolean() const {
  return Value().toBool();
}

QString Field::DisplayText() const {
  return OnGetText ? OnGetText(*this) : AsString();
}

void Field::SetValue(const rtl::Variant& value) {
  dataSet_->setFieldValue(index_, value);
}

void Field::SetAsString(const QString& value) {
  SetValue(rtl::Variant(value));
}

}  // namespace kelpo::db
