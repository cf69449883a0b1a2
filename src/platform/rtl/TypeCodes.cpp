#include "platform/rtl/TypeCodes.h"

namespace kelpo::rtl {

Variant::Type variantTypeOf(TFieldType type) {
  using F = TFieldType;
  using T = Variant::Type;
  switch (type) {
    case F::ftString:
    case F::ftMemo:
    case F::ftFixedChar:
    case F::ftWideString:
    case F::ftFixedWideChar:
    case F::ftWideMemo:
      return T::String;
    case F::ftSmallint:
    case F::ftInteger:
    case F::ftWord:
    case F::ftAutoInc:
    case F::ftLargeint:
      return T::Integer;
    case F::ftBoolean:
      return T::Boolean;
    case F::ftFloat:
      return T::Float;
    case F::ftCurrency:
    case F::ftBCD:
    case F::ftFMTBcd:
      return T::Currency;
    case F::ftDate:
    case F::ftTime:
    case F::ftDateTime:
    case F::ftTimeStamp:
      return T::DateTime;
    case F::ftBytes:
    case F::ftVarBytes:
    case F::ftBlob:
    case F::ftGraphic:
    case F::ftTypedBinary:
      return T::Blob;
    case F::ftUnknown:
      break;
  }
  return T::Null;
}

TFieldType fieldTypeOf(Variant::Type type) {
  using F = TFieldType;
  using T = Variant::Type;
  switch (type) {
    case T::Boolean:
      return F::ftBoolean;
    case T::Integer:
      return F::ftInteger;
    case T::Float:
      return F::ftFloat;
    case T::Currency:
      return F::ftCurrency;
    case T::String:
      return F::ftString;
    case T::DateTime:
      return F::ftDateTime;
    case T::Blob:
      return F::ftBlob;
    case T::Null:
      break;
  }
  return F::ftUnknown;
}

TFieldType fieldTypeOf(TVarType type) {
  using F = TFieldType;
  using V = TVarType;
  switch (type) {
    case V::varSmallint:
    case V::varInteger:
    case V::varSingle:
    case V::varShortInt:
    case V::varByte:
    case V::varWord:
    case V::varLongWord:
    case V::varInt64:
    case V::varUInt64:
      return F::ftInteger;
    case V::varDouble:
    case V::varCurrency:
      return F::ftCurrency;
    case V::varDate:
      return F::ftDateTime;
    case V::varOleStr:
    case V::varStrArg:
    case V::varUStrArg:
    case V::varString:
    case V::varAny:
    case V::varUString:
      return F::ftString;
    default:
      return F::ftUnknown;
  }
}

}  // namespace kelpo::rtl
