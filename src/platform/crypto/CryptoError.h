// Failures of the certificate and signature layer.
#pragma once

#include "platform/rtl/Exception.h"

namespace kelpo::crypto {

class ECryptoError : public rtl::Exception {
 public:
  using Exception::Exception;
};

// The PFX opened but its password does not match: the caller asks again
// rather than reporting a damaged file.
class EPfxPasswordError : public ECryptoError {
 public:
  using ECryptoError::ECryptoError;
};

}  // namespace kelpo::crypto
