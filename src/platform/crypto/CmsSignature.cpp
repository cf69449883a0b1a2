#include "platform/crypto/CmsSignature.h"

#include "platform/crypto/OpenSslSupport.h"

#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/err.h>

#include <QFile>
#include <memory>

namespace kelpo::crypto {

QByteArray CmsSignDetached(const QByteArray& content, const Pfx& pfx) {
  EnsureOpenSsl();
  ERR_clear_error();
  constexpr unsigned flags = CMS_DETACHED | CMS_BINARY | CMS_NOATTR | CMS_PARTIAL | CMS_NOSMIMECAP;
  std::unique_ptr<CMS_ContentInfo, decltype(&CMS_ContentInfo_free)> cms(
      CMS_sign(nullptr, nullptr, nullptr, nullptr, flags), &CMS_ContentInfo_free);
  if (!cms || !CMS_add1_signer(cms.get(), pfx.certificate(), pfx.privateKey(), EVP_sha256(), flags))
    throw ECryptoError(QStringLiteral("Cannot prepare the signature: %1").arg(OpenSslErrorText()));

  std::unique_ptr<BIO, decltype(&BIO_free)> in(
      BIO_new_mem_buf(content.constData(), static_cast<int>(content.size())), &BIO_free);
  if (!in || CMS_final(cms.get(), in.get(), nullptr, flags) != 1)
    throw ECryptoError(QStringLiteral("Signing failed: %1").arg(OpenSslErrorText()));

  unsigned char* der = nullptr;
  const int n = i2d_CMS_ContentInfo(cms.get(), &der);
  if (n <= 0) throw ECryptoError(QStringLiteral("Signing failed: %1").arg(OpenSslErrorText()));
  QByteArray out(reinterpret_cast<const char*>(der), n);
  OPENSSL_free(der);
  return out;
}

QByteArray CmsSignFileDetached(const QString& path, const Pfx& pfx) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly))
    throw rtl::EInOutError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, f.errorString()));
  return CmsSignDetached(f.readAll(), pfx);
}

}  // namespace kelpo::crypto
