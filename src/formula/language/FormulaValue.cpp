#include "formula/language/FormulaValue.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/StrConvert.h"
#include "platform/rtl/StrUtils.h"

#include <cmath>

namespace kelpo::formula {

using rtl::Currency;
using rtl::Variant;
using Type = Variant::Type;

namespace {

bool isOrdinal(Type t) {
  return t == Type::Integer || t == Type::Boolean;
}

Variant checkedDouble(double value) {
  if (!std::isfinite(value)) throw rtl::EMathError(QStringLiteral("Operação de ponto flutuante inválida"));
  return Variant(value);
}

int sign(long double d) {
  return d < 0 ? -1 : (d > 0 ? 1 : 0);
}

Variant floatOp(char op, double x, double y) {
  switch (op) {
    case '+':
      return checkedDouble(x + y);
    case '-':
      return checkedDouble(x - y);
    case '*':
      return checkedDouble(x * y);
    default:
      if (y == 0) throw rtl::EMathError(QStringLiteral("Divisão por zero"));
      return checkedDouble(x / y);
  }
}

Variant integerOp(char op, int64_t x, int64_t y) {
  int64_t r = 0;
  switch (op) {
    case '+':
      if (__builtin_add_overflow(x, y, &r)) return floatOp(op, double(x), double(y));
      return Variant(r);
    case '-':
      if (__builtin_sub_overflow(x, y, &r)) return floatOp(op, double(x), double(y));
      return Variant(r);
    case '*':
      if (__builtin_mul_overflow(x, y, &r)) return floatOp(op, double(x), double(y));
      return Variant(r);
    default:
      return floatOp(op, double(x), double(y));
  }
}

// num / den (den > 0) rounded to the nearest integer, ties to even: the
// rounding of money's own multiply and divide, in 64 bits.
int64_t divideHalfEven64(int64_t num, int64_t den) {
  int64_t q = num / den;
  const int64_t r = num % den;
  const int64_t twice = (r < 0 ? -r : r) * 2;
  if (twice > den || (twice == den && q % 2 != 0)) q += num < 0 ? -1 : 1;
  return q;
}

Variant moneyOp(char op, Currency x, Currency y) {
  int64_t wide = 0;
  switch (op) {
    case '+':
      return Variant(x + y);
    case '-':
      return Variant(x - y);
    case '*':
      // Most products fit 64 bits; the rest take money's 128-bit path.
      if (!__builtin_mul_overflow(x.raw(), y.raw(), &wide))
        return Variant(Currency::fromRaw(divideHalfEven64(wide, Currency::kScale)));
      return Variant(x * y);
    default:
      if (y.raw() > 0 && !__builtin_mul_overflow(x.raw(), Currency::kScale, &wide))
        return Variant(Currency::fromRaw(divideHalfEven64(wide, y.raw())));
      return Variant(x / y);
  }
}

}  // namespace

rtl::TDateTime checkedDateTime(double value) {
  constexpr double kFirstDay = -693593.0;      // 01/01/0001
  constexpr double kAfterLastDay = 2958466.0;  // 01/01/10000
  if (!(value >= kFirstDay && value < kAfterLastDay))
    throw rtl::EConvertError(QStringLiteral("Data fora do intervalo válido"));
  return rtl::TDateTime(value);
}

TFormulaType typeCodeOf(const Variant& value) {
  switch (value.type()) {
    case Type::Null:
      return ftNull;
    case Type::Boolean:
      return ftBoolean;
    case Type::Integer:
      return ftInteger;
    case Type::Float:
      return ftFloat;
    case Type::Currency:
      return ftCurrency;
    case Type::String:
      return ftString;
    case Type::DateTime:
      return ftDateTime;
    case Type::Blob:
      return TFormulaType::varArrayOfByte;
  }
  return ftNull;
}

bool isNumericValue(const Variant& value) {
  const Type t = value.type();
  return t == Type::Integer || t == Type::Float || t == Type::Currency || t == Type::Boolean;
}

bool varIsCompatibleType(const Variant& value, TFormulaType type) {
  switch (type) {
    case ftDateTime:
      return value.type() == Type::DateTime;
    case ftText8:
    case ftString:
    case ftText258:
      return value.type() == Type::String;
    case ftBoolean:
      return value.type() == Type::Boolean;
    default:
      return isNumericValue(value);
  }
}

Variant valueByType(TFormulaType type) {
  switch (type) {
    case ftFloat:
      return Variant(0.0);
    case ftCurrency:
      return Variant(Currency());
    case ftDateTime:
      return Variant::fromDateTime(DATA_NULA);
    case ftBoolean:
      return Variant(false);
    case ftString:
      return Variant(QString());
    default:
      return Variant(0);
  }
}

double toFloat(const Variant& value) {
  if (value.type() == Type::Boolean) return value.toBool() ? -1.0 : 0.0;
  return value.toDouble();
}

Currency toMoney(const Variant& value) {
  if (value.type() == Type::Boolean) return value.toBool() ? Currency(-1) : Currency();
  return value.toCurrency();
}

int64_t toInteger(const Variant& value) {
  if (value.type() == Type::Boolean) return value.toBool() ? -1 : 0;
  return value.toInt64();
}

Variant arithmetic(char op, const Variant& a, const Variant& b) {
  const Type ta = a.type();
  const Type tb = b.type();
  if (ta == Type::Null || tb == Type::Null) return Variant();
  if ((ta == Type::DateTime || tb == Type::DateTime) && (op == '+' || op == '-')) {
    if (op == '-' && ta == Type::DateTime && tb == Type::DateTime)
      return checkedDouble(a.toDateTime() - b.toDateTime());
    const double x = ta == Type::DateTime ? a.toDateTime().dayNumber() : toFloat(a);
    const double y = tb == Type::DateTime ? b.toDateTime().dayNumber() : toFloat(b);
    return Variant::fromDateTime(checkedDateTime(floatOp(op, x, y).toDouble()));
  }
  if (ta == Type::Currency || tb == Type::Currency) {
    if (op == '/' && ta != Type::Currency) return floatOp(op, toFloat(a), toFloat(b));
    if (ta != Type::DateTime && tb != Type::DateTime) return moneyOp(op, toMoney(a), toMoney(b));
  }
  if (ta == Type::String && tb == Type::String) {
    if (op == '+') return Variant(a.toString() + b.toString());
    return floatOp(op, toFloat(a), toFloat(b));
  }
  if (isOrdinal(ta) && isOrdinal(tb)) return integerOp(op, toInteger(a), toInteger(b));
  const double x = ta == Type::DateTime ? a.toDateTime().dayNumber() : toFloat(a);
  const double y = tb == Type::DateTime ? b.toDateTime().dayNumber() : toFloat(b);
  return floatOp(op, x, y);
}

int compareValues(const Variant& a, const Variant& b) {
  const Type ta = a.type();
  const Type tb = b.type();
  if (ta == Type::Null || tb == Type::Null) return (ta == Type::Null ? 0 : 1) - (tb == Type::Null ? 0 : 1);
  if (ta == Type::String && tb == Type::String) {
    const int c = rtl::CompareStr(a.toString(), b.toString());
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
  if (ta == Type::Currency && tb == Type::Currency) {
    const Currency x = a.toCurrency();
    const Currency y = b.toCurrency();
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  if (isOrdinal(ta) && isOrdinal(tb)) {
    const int64_t x = toInteger(a);
    const int64_t y = toInteger(b);
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  // Mixed kinds meet as numbers: money keeps its exact digits, text is read
  // as a number.
  auto wide = [](const Variant& v) -> long double {
    switch (v.type()) {
      case Type::Currency:
        return v.toCurrency().toLongDouble();
      case Type::Integer:
      case Type::Boolean:
        return (long double)toInteger(v);
      case Type::DateTime:
        return v.toDateTime().dayNumber();
      default:
        return toFloat(v);
    }
  };
  return sign(wide(a) - wide(b));
}

bool compareWith(QChar op, const Variant& a, const Variant& b) {
  const int c = compareValues(a, b);
  switch (op.unicode()) {
    case '=':
      return c == 0;
    case '>':
      return c > 0;
    case '<':
      return c < 0;
    case '}':
      return c >= 0;
    case '{':
      return c <= 0;
    default:
      return c != 0;
  }
}

Variant logical(bool isAnd, const Variant& a, const Variant& b) {
  if (a.isNull() || b.isNull()) return Variant();
  if (a.type() == Type::Boolean && b.type() == Type::Boolean)
    return Variant(isAnd ? (a.toBool() && b.toBool()) : (a.toBool() || b.toBool()));
  const int64_t x = toInteger(a);
  const int64_t y = toInteger(b);
  return Variant(isAnd ? (x & y) : (x | y));
}

bool isZero(const Variant& value) {
  switch (value.type()) {
    case Type::Null:
      return false;
    case Type::Currency:
      return value.toCurrency() == Currency();
    case Type::Integer:
    case Type::Boolean:
      return toInteger(value) == 0;
    case Type::String: {
      double d = 0;
      return rtl::TryStrToFloat(value.toString(), d) && d == 0;
    }
    default:
      return toFloat(value) == 0;
  }
}

}  // namespace kelpo::formula
