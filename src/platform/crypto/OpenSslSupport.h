// Shared plumbing of the OpenSSL-based units of this layer.
#pragma once

#include <QString>

namespace kelpo::crypto {

// Loads the default and legacy providers once, so PFX files exported with
// older ciphers (RC2, 3DES) still open.
void EnsureOpenSsl();

// The thread's queued OpenSSL errors as one line, clearing the queue.
QString OpenSslErrorText();

}  // namespace kelpo::crypto
