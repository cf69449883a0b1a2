// Ordering of field values shared by sort, indexes, locate and filters.
#pragma once

#include "platform/rtl/Variant.h"

namespace kelpo::db {

// <0, 0, >0. Null sorts before every value. Numbers, money, dates and
// booleans compare by value across types; text by byte order (or ignoring
// case); text against a number or date is read as one when it can be.
int compareValues(const rtl::Variant& a, const rtl::Variant& b, bool caseInsensitive = false);

}  // namespace kelpo::db
