#include "platform/crypto/OpenSslSupport.h"

#include <openssl/err.h>
#include <openssl/provider.h>

#include <QStringList>
#include <mutex>

namespace kelpo::crypto {

void EnsureOpenSsl() {
  static std::once_flag once;
  std::call_once(once, [] {
    // Loading any provider by hand stops the default one loading by itself.
    OSSL_PROVIDER_load(nullptr, "default");
    OSSL_PROVIDER_try_load(nullptr, "legacy", 1);
    ERR_clear_error();
  });
}

QString OpenSslErrorText() {
  QStringList parts;
  while (const unsigned long code = ERR_get_error()) {
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    parts << QString::fromLatin1(text);
  }
  return parts.isEmpty() ? QStringLiteral("unknown error") : parts.join(QStringLiteral("; "));
}

}  // namespace kelpo::crypto
