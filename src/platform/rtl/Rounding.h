// Conversions of floating-point values to integers as the run-time library
// does them.
#pragma once

#include <cstdint>

namespace kelpo::rtl {

// Nearest integer, ties to even (2.5 -> 2, 3.5 -> 4). EMathError when the
// value is not finite or does not fit.
int64_t Round(double value);
// Towards zero. EMathError when the value is not finite or does not fit.
int64_t Trunc(double value);

}  // namespace kelpo::rtl
