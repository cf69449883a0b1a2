// Failures while the data dictionary is declared: plain exceptions carrying
// the message the user reads; the build stops at the first one.
#pragma once

#include "platform/rtl/Exception.h"

namespace kelpo::core {

class EDictionaryError : public rtl::Exception {
 public:
  using rtl::Exception::Exception;
};

}  // namespace kelpo::core
