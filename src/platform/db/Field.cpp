#include "platform/db/Field.h"

#include "platform/db/DataSet.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/StrConvert.h"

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

// Numbers as the Brazilian settings write them: a decimal comma, dots only
// grouping thousands before it ("1.234,5"). A dot without a comma is
// refused: "12.500" is twelve thousand and a half to a user and 12,5 to a
// program. Returns the number with a decimal point and no grouping, or an
// empty string when the text is not such a number.
QString plainDecimal(const QString& text, bool exponent) {
  const qsizetype comma = text.indexOf(QLatin1Char(','));
  const qsizetype firstDot = text.indexOf(QLatin1Char('.'));
  if (firstDot >= 0 && (comma < 0 || firstDot > comma)) return {};
  QString out;
  out.reserve(text.size());
  qsizetype i = 0;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) out.append(text[i++]);
  qsizetype groupStart = i;  // digits since the last dot
  bool grouped = false;
  for (; i < text.size() && i != comma; ++i) {
    const QChar c = text[i];
    if (c == u'.') {
      const qsizetype digits = i - groupStart;
      if (digits == 0 || digits > 3 || (grouped && digits != 3)) return {};
      grouped = true;
      groupStart = i + 1;
    } else if (c.isDigit() && c.unicode() < 128) {
      out.append(c);
    } else if (exponent && (c == u'e' || c == u'E') && comma < 0) {
      break;
    } else {
      return {};
    }
  }
  if (grouped && i - groupStart != 3) return {};
  if (i == comma) {
    out.append(QLatin1Char('.'));
    for (++i; i < text.size() && text[i].isDigit() && text[i].unicode() < 128; ++i) out.append(text[i]);
  }
  if (exponent && i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
    out.append(QLatin1Char('e'));
    ++i;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) out.append(text[i++]);
    const qsizetype digitsAt = i;
    for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 128; ++i) out.append(text[i]);
    if (i == digitsAt) return {};
  }
  return i == text.size() ? out : QString();
}

double parseFloat(const QString& text) {
  bool ok = false;
  const double v = plainDecimal(text, true).toDouble(&ok);
  if (!ok) notA(text, "floating point value (decimal comma, dots only for thousands)");
  return v;
}

rtl::Currency parseCurrency(const QString& text) {
  const QString plain = plainDecimal(text, false);
  auto c = plain.isEmpty() ? std::nullopt : rtl::Currency::fromString(text);
  if (!c) notA(text, "currency value (decimal comma, dots only for thousands)");
  return *c;
}

// Whole numbers beyond 64 bits (numeric(38) read as text) and floating
// values out of range are refused rather than cut.
int64_t wholeValue(const rtl::Variant& value) {
  if (value.type() == Type::Float) {
    const double d = value.toDouble();
    if (!(d > -9.2e18 && d < 9.2e18)) notA(value.toString(), "64-bit integer value");
  } else if (value.type() == Type::String) {
    int64_t i = 0;
    const QString text = value.toString().trimmed();
    if (rtl::TryStrToInt64(text, i)) return i;
    bool digitsOnly = !text.isEmpty();
    for (qsizetype k = 0; k < text.size(); ++k)
      digitsOnly = digitsOnly && (text[k].isDigit() || (k == 0 && text[k] == u'-'));
    if (digitsOnly) notA(text, "64-bit integer value");
  }
  return value.toInt64();
}

rtl::Variant fromText(const QString& raw, Type type) {
  const QString text = raw.trimmed();
  if (text.isEmpty()) return {};
  switch (type) {
    case Type::Integer:
      return rtl::Variant(parseInteger(text));
    case Type::Float:
      return rtl::Variant(parseFloat(text));
    case Type::Currency:
      return rtl::Variant(parseCurrency(text));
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

bool Field::IsNull() const {
  return dataSet_->currentIsNull(index_);
}

QString Field::AsString() const {
  return Value().toString();
}
int Field::AsInteger() const {
  const int64_t value = wholeValue(Value());
  if (value != int64_t(int(value))) notA(AsString(), "32-bit integer value");
  return int(value);
}
int64_t Field::AsLargeInt() const {
  return wholeValue(Value());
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
