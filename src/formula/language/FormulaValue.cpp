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

double checkedFinite(double value) {
  if (!std::isfinite(value)) throw rtl::EMathError(QStringLiteral("Operação de ponto flutuante inválida"));
  return value;
}

int sign(long double d) {
  return d < 0 ? -1 : (d > 0 ? 1 : 0);
}

TNumber floatOp(char op, double x, double y) {
  switch (op) {
    case '+':
      return TNumber::real(checkedFinite(x + y));
    case '-':
      return TNumber::real(checkedFinite(x - y));
    case '*':
      return TNumber::real(checkedFinite(x * y));
    default:
      if (y == 0) throw rtl::EMathError(QStringLiteral("Divisão por zero"));
      return TNumber::real(checkedFinite(x / y));
  }
}

TNumber integerOp(char op, int64_t x, int64_t y) {
  int64_t r = 0;
  switch (op) {
    case '+':
      if (__builtin_add_overflow(x, y, &r)) return floatOp(op, double(x), double(y));
      return TNumber::integer(r);
    case '-':
      if (__builtin_sub_overflow(x, y, &r)) return floatOp(op, double(x), double(y));
      return TNumber::integer(r);
    case '*':
      if (__builtin_mul_overflow(x, y, &r)) return floatOp(op, double(x), double(y));
      return TNumber::integer(r);
    default:
      return floatOp(op, double(x), double(y));
  }
}

// num / den (den != 0) rounded to the nearest integer, ties to even: the
// rounding of money's own multiply and divide.
template <typename Int>
Int divideHalfEven(Int num, Int den) {
  if (den < 0) {
    num = -num;
    den = -den;
  }
  Int q = num / den;
  const Int r = num % den;
  const Int twice = (r < 0 ? -r : r) * 2;
  if (twice > den || (twice == den && q % 2 != 0)) q += num < 0 ? -1 : 1;
  return q;
}

// Money's product or quotient, in 64 bits when it fits and in 128 bits
// otherwise; beyond money's range, the float of the same operation.
TNumber moneyOp(char op, Currency x, Currency y) {
  int64_t wide = 0;
  switch (op) {
    case '+':
      return TNumber::money(x + y);
    case '-':
      return TNumber::money(x - y);
    case '*': {
      if (!__builtin_mul_overflow(x.raw(), y.raw(), &wide))
        return TNumber::money(Currency::fromRaw(divideHalfEven<int64_t>(wide, Currency::kScale)));
      const __int128 q = divideHalfEven<__int128>(__int128(x.raw()) * y.raw(), Currency::kScale);
      if (q >= __int128(INT64_MIN) && q <= __int128(INT64_MAX))
        return TNumber::money(Currency::fromRaw(int64_t(q)));
      return floatOp(op, x.toDouble(), y.toDouble());
    }
    default: {
      if (y.raw() == 0) return TNumber::money(x / y);  // raises
      if (y.raw() > 0 && !__builtin_mul_overflow(x.raw(), Currency::kScale, &wide))
        return TNumber::money(Currency::fromRaw(divideHalfEven<int64_t>(wide, y.raw())));
      const __int128 q = divideHalfEven<__int128>(__int128(x.raw()) * Currency::kScale, y.raw());
      if (q >= __int128(INT64_MIN) && q <= __int128(INT64_MAX))
        return TNumber::money(Currency::fromRaw(int64_t(q)));
      return floatOp(op, x.toDouble(), y.toDouble());
    }
  }
}

Currency moneyOf(TNumber n) {
  switch (n.type) {
    case Type::Currency:
      return Currency::fromRaw(n.i);
    case Type::Boolean:
      return n.b ? Currency(-1) : Currency();
    case Type::Null:
      return Currency();
    case Type::Integer:
      return Currency::fromInt64(n.i);
    default:
      return n.toVariant().toCurrency();
  }
}

int64_t integerOf(TNumber n) {  // integer or boolean
  return n.type == Type::Boolean ? (n.b ? -1 : 0) : n.i;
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
  return varIsCompatibleType(value.type(), type);
}

bool varIsCompatibleType(Type valueType, TFormulaType type) {
  switch (type) {
    case ftDateTime:
      return valueType == Type::DateTime;
    case ftText8:
    case ftString:
    case ftText258:
      return valueType == Type::String;
    case ftBoolean:
      return valueType == Type::Boolean;
    default:
      return valueType == Type::Integer || valueType == Type::Float || valueType == Type::Currency ||
             valueType == Type::Boolean;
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

TNumber TNumber::of(const Variant& value) {
  switch (value.type()) {
    case Type::Boolean:
      return boolean(value.toBool());
    case Type::Integer:
      return integer(value.toInt64());
    case Type::Float:
      return real(value.toDouble());
    case Type::Currency:
      return money(value.toCurrency());
    case Type::DateTime:
      return date(value.toDateTime());
    default:
      return TNumber();
  }
}

Variant TNumber::toVariant() const {
  switch (type) {
    case Type::Boolean:
      return Variant(b);
    case Type::Integer:
      return Variant(i);
    case Type::Float:
      return Variant(f);
    case Type::Currency:
      return Variant(Currency::fromRaw(i));
    case Type::DateTime:
      return Variant::fromDateTime(rtl::TDateTime(f));
    default:
      return Variant();
  }
}

Currency toMoney(TNumber value) {
  return moneyOf(value);
}

double toFloat(TNumber value) {
  switch (value.type) {
    case Type::Boolean:
      return value.b ? -1.0 : 0.0;
    case Type::Integer:
      return double(value.i);
    case Type::Currency:
      return Currency::fromRaw(value.i).toDouble();
    case Type::Float:
    case Type::DateTime:
      return value.f;
    default:
      return 0.0;
  }
}

TNumber arithmetic(char op, TNumber a, TNumber b) {
  const Type ta = a.type;
  const Type tb = b.type;
  if (ta == Type::Null || tb == Type::Null) return TNumber();
  if ((ta == Type::DateTime || tb == Type::DateTime) && (op == '+' || op == '-')) {
    if (op == '-' && ta == Type::DateTime && tb == Type::DateTime)
      return TNumber::real(checkedFinite(a.f - b.f));
    return TNumber::date(checkedDateTime(floatOp(op, toFloat(a), toFloat(b)).f));
  }
  if (ta == Type::Currency || tb == Type::Currency) {
    if (op == '/' && ta != Type::Currency) return floatOp(op, toFloat(a), toFloat(b));
    if (ta != Type::DateTime && tb != Type::DateTime) return moneyOp(op, moneyOf(a), moneyOf(b));
  }
  if (isOrdinal(ta) && isOrdinal(tb)) return integerOp(op, integerOf(a), integerOf(b));
  return floatOp(op, toFloat(a), toFloat(b));
}

Variant arithmetic(char op, const Variant& a, const Variant& b) {
  if (TNumber::holds(a) && TNumber::holds(b))
    return arithmetic(op, TNumber::of(a), TNumber::of(b)).toVariant();
  const Type ta = a.type();
  const Type tb = b.type();
  if (ta == Type::Null || tb == Type::Null) return Variant();
  if ((ta == Type::DateTime || tb == Type::DateTime) && (op == '+' || op == '-')) {
    const double x = ta == Type::DateTime ? a.toDateTime().dayNumber() : toFloat(a);
    const double y = tb == Type::DateTime ? b.toDateTime().dayNumber() : toFloat(b);
    return Variant::fromDateTime(checkedDateTime(floatOp(op, x, y).f));
  }
  if (ta == Type::Currency || tb == Type::Currency) {
    if (op == '/' && ta != Type::Currency) return floatOp(op, toFloat(a), toFloat(b)).toVariant();
    if (ta != Type::DateTime && tb != Type::DateTime) return moneyOp(op, toMoney(a), toMoney(b)).toVariant();
  }
  if (ta == Type::String && tb == Type::String && op == '+') return Variant(a.toString() + b.toString());
  const double x = ta == Type::DateTime ? a.toDateTime().dayNumber() : toFloat(a);
  const double y = tb == Type::DateTime ? b.toDateTime().dayNumber() : toFloat(b);
  return floatOp(op, x, y).toVariant();
}

int compareValues(TNumber a, TNumber b) {
  const Type ta = a.type;
  const Type tb = b.type;
  if (ta == Type::Null || tb == Type::Null) return (ta == Type::Null ? 0 : 1) - (tb == Type::Null ? 0 : 1);
  if ((ta == Type::Currency && tb == Type::Currency) || (isOrdinal(ta) && isOrdinal(tb))) {
    const int64_t x = ta == Type::Currency ? a.i : integerOf(a);
    const int64_t y = tb == Type::Currency ? b.i : integerOf(b);
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  // Mixed kinds meet as numbers: money keeps its exact digits.
  auto wide = [](TNumber v) -> long double {
    switch (v.type) {
      case Type::Currency:
        return Currency::fromRaw(v.i).toLongDouble();
      case Type::Integer:
      case Type::Boolean:
        return (long double)integerOf(v);
      default:
        return toFloat(v);
    }
  };
  return sign(wide(a) - wide(b));
}

bool compareWith(QChar op, TNumber a, TNumber b) {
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

TNumber logical(bool isAnd, TNumber a, TNumber b) {
  if (a.type == Type::Null || b.type == Type::Null) return TNumber();
  if (a.type == Type::Boolean && b.type == Type::Boolean)
    return TNumber::boolean(isAnd ? (a.b && b.b) : (a.b || b.b));
  if (isOrdinal(a.type) && isOrdinal(b.type)) {
    const int64_t x = integerOf(a);
    const int64_t y = integerOf(b);
    return TNumber::integer(isAnd ? (x & y) : (x | y));
  }
  return TNumber::of(logical(isAnd, a.toVariant(), b.toVariant()));
}

bool isZero(TNumber value) {
  switch (value.type) {
    case Type::Null:
      return false;
    case Type::Currency:
    case Type::Integer:
      return value.i == 0;
    case Type::Boolean:
      return !value.b;
    default:
      return toFloat(value) == 0;
  }
}

int compareValues(const Variant& a, const Variant& b) {
  if (TNumber::holds(a) && TNumber::holds(b)) return compareValues(TNumber::of(a), TNumber::of(b));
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
  if (TNumber::holds(value)) return isZero(TNumber::of(value));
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
