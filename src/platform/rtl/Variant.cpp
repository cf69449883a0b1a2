#include "platform/rtl/Variant.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/StrConvert.h"

#include <cmath>

namespace kelpo::rtl {

namespace {

template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// "dd/mm/yyyy", with " hh:nn:ss" when the value carries a time of day: fixed
// forms, whatever the program sets as its formats. Written by hand because
// grids and exports convert every date of a result this way.
QString fixedDateTimeText(TDateTime value) {
  int year, month, day, hour, minute, second, ms;
  DecodeDateTime(value, year, month, day, hour, minute, second, ms);
  char text[24];
  auto two = [&text](int at, int v) {
    text[at] = char('0' + v / 10);
    text[at + 1] = char('0' + v % 10);
  };
  two(0, day);
  text[2] = '/';
  two(3, month);
  text[5] = '/';
  two(6, year / 100 % 100);
  two(8, year % 100);
  if (hour == 0 && minute == 0 && second == 0 && ms == 0) return QString::fromLatin1(text, 10);
  text[10] = ' ';
  two(11, hour);
  text[13] = ':';
  two(14, minute);
  text[16] = ':';
  two(17, second);
  return QString::fromLatin1(text, 19);
}

const char* typeName(Variant::Type t) {
  switch (t) {
    case Variant::Type::Null:
      return "Null";
    case Variant::Type::Boolean:
      return "Boolean";
    case Variant::Type::Integer:
      return "Integer";
    case Variant::Type::Float:
      return "Double";
    case Variant::Type::Currency:
      return "Currency";
    case Variant::Type::String:
      return "String";
    case Variant::Type::DateTime:
      return "Date";
    case Variant::Type::Blob:
      return "Blob";
  }
  return "?";
}

[[noreturn]] void cannotConvert(Variant::Type from, const char* to) {
  throw EConvertError(QStringLiteral("Could not convert variant of type (%1) into type (%2)")
                          .arg(QLatin1String(typeName(from)), QLatin1String(to)));
}

// Text that reads as a number: integer first, then decimal comma.
double textToDouble(const QString& s) {
  int64_t i;
  if (TryStrToInt64(s, i)) return double(i);
  return StrToFloat(s);
}

}  // namespace

Variant::Type Variant::type() const {
  return Type(v_.index());
}

bool Variant::toBool() const {
  return std::visit(Overloaded{
                        [](std::monostate) { return false; },
                        [](bool b) { return b; },
                        [](int64_t i) { return i != 0; },
                        [](double d) { return d != 0; },
                        [](Currency c) { return c.raw() != 0; },
                        [](const QString& s) {
                          if (s.compare(u"true", Qt::CaseInsensitive) == 0) return true;
                          if (s.compare(u"false", Qt::CaseInsensitive) == 0) return false;
                          double d;
                          if (TryStrToFloat(s, d)) return d != 0;
                          throw EConvertError(QStringLiteral("'%1' is not a valid boolean value").arg(s));
                        },
                        [](TDateTime d) { return d != kNoDate; },
                        [this](const QByteArray&) -> bool { cannotConvert(type(), "Boolean"); },
                    },
                    v_);
}

int64_t Variant::toInt64() const {
  return std::visit(Overloaded{
                        [](std::monostate) -> int64_t { return 0; },
                        [](bool b) -> int64_t { return b ? 1 : 0; },
                        [](int64_t i) { return i; },
                        [](double d) { return Round(d); },
                        [](Currency c) { return c.rounded(0).truncatedToInt(); },
                        [](const QString& s) {
                          int64_t i;
                          if (TryStrToInt64(s, i)) return i;
                          return Round(StrToFloat(s));
                        },
                        [](TDateTime d) { return Round(d.dayNumber()); },
                        [this](const QByteArray&) -> int64_t { cannotConvert(type(), "Int64"); },
                    },
                    v_);
}

double Variant::toDouble() const {
  return std::visit(Overloaded{
                        [](std::monostate) { return 0.0; },
                        [](bool b) { return b ? 1.0 : 0.0; },
                        [](int64_t i) { return double(i); },
                        [](double d) { return d; },
                        [](Currency c) { return c.toDouble(); },
                        [](const QString& s) { return textToDouble(s); },
                        [](TDateTime d) { return d.dayNumber(); },
                        [this](const QByteArray&) -> double { cannotConvert(type(), "Double"); },
                    },
                    v_);
}

Currency Variant::toCurrency() const {
  return std::visit(Overloaded{
                        [](std::monostate) { return Currency(); },
                        [](bool b) { return Currency(b ? 1 : 0); },
                        [](int64_t i) { return Currency::fromInt64(i); },
                        [](double d) { return Currency::fromDouble(d); },
                        [](Currency c) { return c; },
                        [](const QString& s) { return StrToCurr(s); },
                        [](TDateTime d) { return Currency::fromDouble(d.dayNumber()); },
                        [this](const QByteArray&) -> Currency { cannotConvert(type(), "Currency"); },
                    },
                    v_);
}

QString Variant::toString() const {
  return std::visit(Overloaded{
                        [](std::monostate) { return QString(); },
                        [](bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); },
                        [](int64_t i) { return QString::number(i); },
                        [](double d) { return FloatToStr(d); },
                        [](Currency c) { return c.toString(); },
                        [](const QString& s) { return s; },
                        [](TDateTime d) { return fixedDateTimeText(d); },
                        [this](const QByteArray&) -> QString { cannotConvert(type(), "String"); },
                    },
                    v_);
}

TDateTime Variant::toDateTime() const {
  return std::visit(Overloaded{
                        [](std::monostate) { return kNoDate; },
                        [this](bool) -> TDateTime { cannotConvert(type(), "Date"); },
                        [](int64_t i) { return TDateTime(double(i)); },
                        [](double d) { return TDateTime(d); },
                        [](Currency c) { return TDateTime(c.toDouble()); },
                        [](const QString& s) { return StrToDateTime(s); },
                        [](TDateTime d) { return d; },
                        [this](const QByteArray&) -> TDateTime { cannotConvert(type(), "Date"); },
                    },
                    v_);
}

QByteArray Variant::toBlob() const {
  if (const auto* b = std::get_if<QByteArray>(&v_)) return *b;
  if (isNull()) return {};
  if (const auto* s = std::get_if<QString>(&v_)) return s->toUtf8();
  cannotConvert(type(), "Blob");
}

bool operator==(const Variant& a, const Variant& b) {
  return a.v_ == b.v_;
}

}  // namespace kelpo::rtl
