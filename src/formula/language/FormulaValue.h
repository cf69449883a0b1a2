// The values a formula computes with, and the variant arithmetic the
// language runs on: type codes, compatibility, operators, comparison.
#pragma once

#include "platform/rtl/TypeCodes.h"
#include "platform/rtl/Variant.h"

namespace kelpo::formula {

// Type codes of declarations: variant type codes, under the language's names.
using TFormulaType = rtl::TVarType;
inline constexpr TFormulaType ftNull = TFormulaType::varNull;
inline constexpr TFormulaType ftInteger = TFormulaType::varInteger;
inline constexpr TFormulaType ftFloat = TFormulaType::varDouble;
inline constexpr TFormulaType ftCurrency = TFormulaType::varCurrency;
inline constexpr TFormulaType ftDateTime = TFormulaType::varDate;
inline constexpr TFormulaType ftText8 = TFormulaType::varOleStr;
inline constexpr TFormulaType ftBoolean = TFormulaType::varBoolean;
inline constexpr TFormulaType ftUndefined = TFormulaType::varUnknown;
inline constexpr TFormulaType ftString = TFormulaType::varString;
inline constexpr TFormulaType ftText258 = TFormulaType::varUString;

inline constexpr rtl::TDateTime DATA_NULA = rtl::kNoDate;

// A date-time between 01/01/0001 and 31/12/9999, else EConvertError: the
// date functions and the text forms of dates only know that range.
rtl::TDateTime checkedDateTime(double value);

TFormulaType typeCodeOf(const rtl::Variant& value);
bool isNumericValue(const rtl::Variant& value);  // integer, money, float or boolean
// Whether a variable or parameter declared with `type` takes `value`.
bool varIsCompatibleType(const rtl::Variant& value, TFormulaType type);
bool varIsCompatibleType(rtl::Variant::Type valueType, TFormulaType type);
// The placeholder a function of that return type gives in validation runs.
rtl::Variant valueByType(TFormulaType type);

// Numbers as the language reads them: true counts -1, false and null 0.
double toFloat(const rtl::Variant& value);
rtl::Currency toMoney(const rtl::Variant& value);
int64_t toInteger(const rtl::Variant& value);

// A value of the language that is no text and no bytes: null, boolean,
// integer, money (its raw count of ten-thousandths), float or date (its day
// number), in one word and a tag. Runs compute with it and hold the general
// variant only for text.
struct TNumber {
  using Type = rtl::Variant::Type;
  Type type = Type::Null;
  union {
    bool b;
    int64_t i;  // integer; money's raw count
    double f;   // float; date's day number
  };
  TNumber() : i(0) {}
  static TNumber boolean(bool v) {
    TNumber n;
    n.type = Type::Boolean;
    n.b = v;
    return n;
  }
  static TNumber integer(int64_t v) {
    TNumber n;
    n.type = Type::Integer;
    n.i = v;
    return n;
  }
  static TNumber money(rtl::Currency v) {
    TNumber n;
    n.type = Type::Currency;
    n.i = v.raw();
    return n;
  }
  static TNumber real(double v) {
    TNumber n;
    n.type = Type::Float;
    n.f = v;
    return n;
  }
  static TNumber date(rtl::TDateTime v) {
    TNumber n;
    n.type = Type::DateTime;
    n.f = v.dayNumber();
    return n;
  }
  // Whether `value` is one (it is neither text nor bytes).
  static bool holds(const rtl::Variant& value) {
    return value.type() != Type::String && value.type() != Type::Blob;
  }
  static TNumber of(const rtl::Variant& value);  // `value` holds one
  rtl::Variant toVariant() const;
};

// The operations below on numbers, with the same results as on variants.
TNumber arithmetic(char op, TNumber a, TNumber b);
int compareValues(TNumber a, TNumber b);
bool compareWith(QChar op, TNumber a, TNumber b);
TNumber logical(bool isAnd, TNumber a, TNumber b);
bool isZero(TNumber value);
double toFloat(TNumber value);
rtl::Currency toMoney(TNumber value);  // as toMoney of its variant

// The common cases of arithmetic and compareValues done in place: money
// with money, integer with integer and money with integer, "+", "-" and "*"
// within range, money divided by a positive amount. False
// for every other case, which the functions above take.
inline bool quickArithmetic(char op, TNumber a, TNumber b, TNumber& out) {
  using Type = TNumber::Type;
  if (a.type != b.type) {
    // Money with an integer: the integer as money, unless that overflows
    // (which the full rules report). An integer divided by money is a float.
    if (a.type == Type::Currency && b.type == Type::Integer) {
      if (__builtin_mul_overflow(b.i, rtl::Currency::kScale, &b.i)) return false;
      b.type = Type::Currency;
    } else if (a.type == Type::Integer && b.type == Type::Currency && op != '/') {
      if (__builtin_mul_overflow(a.i, rtl::Currency::kScale, &a.i)) return false;
      a.type = Type::Currency;
    } else {
      return false;
    }
  }
  if (a.type != Type::Currency && a.type != Type::Integer) return false;
  int64_t r = 0;
  switch (op) {
    case '+':
      if (__builtin_add_overflow(a.i, b.i, &r)) return false;
      break;
    case '-':
      if (__builtin_sub_overflow(a.i, b.i, &r)) return false;
      break;
    case '/': {
      // Money by a positive amount whose scaled dividend fits 64 bits.
      if (a.type != Type::Currency || b.i <= 0 || __builtin_mul_overflow(a.i, rtl::Currency::kScale, &r))
        return false;
      int64_t q = r / b.i;
      const int64_t rest = r % b.i;
      const int64_t twice = (rest < 0 ? -rest : rest) * 2;
      if (twice > b.i || (twice == b.i && q % 2 != 0)) q += r < 0 ? -1 : 1;
      r = q;
      break;
    }
    case '*':
      if (__builtin_mul_overflow(a.i, b.i, &r)) return false;
      if (a.type == Type::Currency) {
        // Ten-thousandths of ten-thousandths back to ten-thousandths, ties to even.
        constexpr int64_t kScale = rtl::Currency::kScale;
        int64_t q = r / kScale;
        const int64_t rest = r % kScale;
        const int64_t twice = (rest < 0 ? -rest : rest) * 2;
        if (twice > kScale || (twice == kScale && q % 2 != 0)) q += r < 0 ? -1 : 1;
        r = q;
      }
      break;
    default:
      return false;
  }
  out.type = a.type;
  out.i = r;
  return true;
}
inline bool quickCompare(TNumber a, TNumber b, int& out) {
  using Type = TNumber::Type;
  // Money with an integer: the integer as money, when it fits, is exact.
  if (a.type == Type::Currency && b.type == Type::Integer) {
    if (__builtin_mul_overflow(b.i, rtl::Currency::kScale, &b.i)) return false;
    b.type = Type::Currency;
  } else if (a.type == Type::Integer && b.type == Type::Currency) {
    if (__builtin_mul_overflow(a.i, rtl::Currency::kScale, &a.i)) return false;
    a.type = Type::Currency;
  }
  if (a.type != b.type || (a.type != Type::Currency && a.type != Type::Integer)) return false;
  out = a.i < b.i ? -1 : (a.i > b.i ? 1 : 0);
  return true;
}

// op is one of '+', '-', '*', '/'. Null in gives null out. Division by zero
// raises EMathError (the interpreter turns it into 0). Money multiplied or
// divided beyond its range gives a float.
rtl::Variant arithmetic(char op, const rtl::Variant& a, const rtl::Variant& b);
// Negative, zero or positive. Null equals only null and sorts first.
int compareValues(const rtl::Variant& a, const rtl::Variant& b);
// op is the stored code of a relational operator: = > < } { #.
bool compareWith(QChar op, const rtl::Variant& a, const rtl::Variant& b);
// Logical on booleans, bitwise on integers.
rtl::Variant logical(bool isAnd, const rtl::Variant& a, const rtl::Variant& b);
bool isZero(const rtl::Variant& value);

}  // namespace kelpo::formula
