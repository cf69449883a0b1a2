// The integer type codes the program inherited, each family a type of its
// own: the data-access field types and the variant types. The enumerators
// keep the inherited numbers, since stored data and callers carry them, but
// the same number means different things in the two families (7 is money as
// a field type and a date as a variant type), so they never mix silently.
#pragma once

#include "platform/rtl/Variant.h"

namespace kelpo::rtl {

enum class TFieldType : int {
  ftUnknown = 0,
  ftString = 1,
  ftSmallint = 2,
  ftInteger = 3,
  ftWord = 4,
  ftBoolean = 5,
  ftFloat = 6,
  ftCurrency = 7,
  ftBCD = 8,
  ftDate = 9,
  ftTime = 10,
  ftDateTime = 11,
  ftBytes = 12,
  ftVarBytes = 13,
  ftAutoInc = 14,
  ftBlob = 15,
  ftMemo = 16,
  ftGraphic = 17,
  ftTypedBinary = 21,
  ftFixedChar = 23,
  ftWideString = 24,
  ftLargeint = 25,
  ftTimeStamp = 36,
  ftFMTBcd = 37,
  ftFixedWideChar = 38,
  ftWideMemo = 39,
};

enum class TVarType : int {
  varEmpty = 0,
  varNull = 1,
  varSmallint = 2,
  varInteger = 3,
  varSingle = 4,
  varDouble = 5,
  varCurrency = 6,
  varDate = 7,
  varOleStr = 8,
  varBoolean = 11,
  varUnknown = 13,
  varShortInt = 16,
  varByte = 17,
  varWord = 18,
  varLongWord = 19,
  varInt64 = 20,
  varUInt64 = 21,
  varStrArg = 0x48,
  varUStrArg = 0x4A,
  varString = 0x100,
  varAny = 0x101,
  varUString = 0x102,
  varArrayOfByte = 0x2011,  // an array flag (0x2000) over bytes
};

// The value type a field of that type holds; Null for types no value type
// stands for (values of such fields are left as given).
Variant::Type variantTypeOf(TFieldType type);
// The field type that holds values of that type; ftUnknown for Null.
TFieldType fieldTypeOf(Variant::Type type);
// The field type a parameter carrying that variant type is declared with:
// the integer kinds and single as integer, double and money as currency,
// dates as date-time, the text kinds as text; ftUnknown for the rest.
TFieldType fieldTypeOf(TVarType type);

}  // namespace kelpo::rtl
