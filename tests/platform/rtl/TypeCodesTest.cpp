#include "platform/rtl/TypeCodes.h"

#include <gtest/gtest.h>

#include <type_traits>

using namespace kelpo::rtl;

// A bare number is no type code: each family says which one it is.
static_assert(!std::is_convertible_v<int, TFieldType>);
static_assert(!std::is_convertible_v<int, TVarType>);
static_assert(!std::is_convertible_v<TVarType, TFieldType>);

TEST(TypeCodes, TheSameNumberMeansDifferentTypesInEachFamily) {
  struct Case {
    int code;
    Variant::Type asField;   // the value a field of type `code` holds
    TFieldType fromVariant;  // the field type of a variant of type `code`
  };
  constexpr Case kCases[] = {
      {1, Variant::Type::String, TFieldType::ftUnknown},  // text field; null variant
      {3, Variant::Type::Integer, TFieldType::ftInteger},
      {4, Variant::Type::Integer, TFieldType::ftInteger},    // word field; single variant
      {5, Variant::Type::Boolean, TFieldType::ftCurrency},   // boolean field; double variant
      {6, Variant::Type::Float, TFieldType::ftCurrency},     // float field; money variant
      {7, Variant::Type::Currency, TFieldType::ftDateTime},  // money field; date variant
      {8, Variant::Type::Currency, TFieldType::ftString},    // BCD field; wide text variant
      {11, Variant::Type::DateTime, TFieldType::ftUnknown},  // date-time field; boolean variant
      {16, Variant::Type::String, TFieldType::ftInteger},    // memo field; short integer variant
      {21, Variant::Type::Blob, TFieldType::ftInteger},
      {36, Variant::Type::DateTime, TFieldType::ftUnknown},
      {256, Variant::Type::Null, TFieldType::ftString},
      {258, Variant::Type::Null, TFieldType::ftString},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(variantTypeOf(TFieldType(c.code)), c.asField);
    EXPECT_EQ(fieldTypeOf(TVarType(c.code)), c.fromVariant);
  }
}

TEST(TypeCodes, EveryValueTypeHasAFieldTypeThatHoldsIt) {
  using T = Variant::Type;
  for (T t : {T::Null, T::Boolean, T::Integer, T::Float, T::Currency, T::String, T::DateTime, T::Blob}) {
    SCOPED_TRACE(int(t));
    EXPECT_EQ(variantTypeOf(fieldTypeOf(t)), t);
  }
  EXPECT_EQ(fieldTypeOf(T::Null), TFieldType::ftUnknown);
  EXPECT_EQ(fieldTypeOf(Variant(EncodeDate(2024, 1, 1)).type()), TFieldType::ftDateTime);
}
