#include "platform/rtl/Rounding.h"

#include "platform/rtl/Exception.h"

#include <cmath>

namespace kelpo::rtl {

namespace {

int64_t toInt64(double integral) {
  if (!(integral >= -9223372036854775808.0 && integral < 9223372036854775808.0))
    throw EMathError(QStringLiteral("Invalid floating point operation"));
  return int64_t(integral);
}

}  // namespace

int64_t Round(double value) {
  return toInt64(std::nearbyint(value));
}

int64_t Trunc(double value) {
  return toInt64(std::trunc(value));
}

}  // namespace kelpo::rtl
