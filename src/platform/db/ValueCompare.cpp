#include "platform/db/ValueCompare.h"

#include "platform/db/Field.h"
#include "platform/rtl/Exception.h"

namespace kelpo::db {

namespace {

using Type = rtl::Variant::Type;

bool isNumeric(Type t) {
  return t == Type::Boolean || t == Type::Integer || t == Type::Float || t == Type::Currency ||
         t == Type::DateTime;
}

long double numericValue(const rtl::Variant& v) {
  switch (v.type()) {
    case Type::Boolean:
      return v.toBool() ? 1 : 0;
    case Type::Integer:
      return static_cast<long double>(v.toInt64());
    case Type::Currency:
      return v.toCurrency().toLongDouble();
    case Type::DateTime:
      return v.toDateTime().dayNumber();
    default:
      return v.toDouble();
  }
}

template <typename T>
int threeWay(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

int compareText(const QString& a, const QString& b, bool caseInsensitive) {
  int r = caseInsensitive ? a.compare(b, Qt::CaseInsensitive) : a.compare(b, Qt::CaseSensitive);
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

// Text against a number or date: read the text as the other's type when it
// parses, else compare both as text.
int compareMixed(const rtl::Variant& text, const rtl::Variant& other, bool caseInsensitive) {
  try {
    rtl::Variant converted = Field::convert(text, other.type());
    if (!converted.isNull()) return threeWay(numericValue(converted), numericValue(other));
  } catch (const rtl::Exception&) {
  }
  return compareText(text.toString(), other.toString(), caseInsensitive);
}

}  // namespace

int compareValues(const rtl::Variant& a, const rtl::Variant& b, bool caseInsensitive) {
  const Type ta = a.type();
  const Type tb = b.type();
  if (ta == Type::Null || tb == Type::Null) return threeWay(ta != Type::Null, tb != Type::Null);
  if (ta == tb) {
    switch (ta) {
      case Type::String:
        return compareText(a.toString(), b.toString(), caseInsensitive);
      case Type::Integer:
        return threeWay(a.toInt64(), b.toInt64());
      case Type::Currency:
        return threeWay(a.toCurrency(), b.toCurrency());
      case Type::Blob:
        return threeWay(a.toBlob(), b.toBlob());
      default:
        return threeWay(numericValue(a), numericValue(b));
    }
  }
  if (isNumeric(ta) && isNumeric(tb)) return threeWay(numericValue(a), numericValue(b));
  if (ta == Type::String && isNumeric(tb)) return compareMixed(a, b, caseInsensitive);
  if (tb == Type::String && isNumeric(ta)) return -compareMixed(b, a, caseInsensitive);
  return compareText(a.toString(), b.toString(), caseInsensitive);
}

}  // namespace kelpo::db
