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
// The placeholder a function of that return type gives in validation runs.
rtl::Variant valueByType(TFormulaType type);

// Numbers as the language reads them: true counts -1, false and null 0.
double toFloat(const rtl::Variant& value);
rtl::Currency toMoney(const rtl::Variant& value);
int64_t toInteger(const rtl::Variant& value);

// op is one of '+', '-', '*', '/'. Null in gives null out. Division by zero
// raises EMathError (the interpreter turns it into 0).
rtl::Variant arithmetic(char op, const rtl::Variant& a, const rtl::Variant& b);
// Negative, zero or positive. Null equals only null and sorts first.
int compareValues(const rtl::Variant& a, const rtl::Variant& b);
// op is the stored code of a relational operator: = > < } { #.
bool compareWith(QChar op, const rtl::Variant& a, const rtl::Variant& b);
// Logical on booleans, bitwise on integers.
rtl::Variant logical(bool isAnd, const rtl::Variant& a, const rtl::Variant& b);
bool isZero(const rtl::Variant& value);

}  // namespace kelpo::formula
