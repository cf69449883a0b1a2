// A PKCS#12 (PFX) certificate with its private key, opened from bytes, and
// the facts the program reads from it.
#pragma once

#include "platform/crypto/CryptoError.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>

typedef struct x509_st X509;
typedef struct evp_pkey_st EVP_PKEY;

namespace kelpo::crypto {

struct CertificateInfo {
  QString serialNumber;  // upper-case hexadecimal, no separators
  QString issuerName;    // "CN=..., OU=..., O=..., C=BR"
  QString subjectName;
  QString certificadora;    // the issuer's common name (its organisation when it has none)
  QDateTime validFrom;      // UTC
  QDateTime validTo;        // UTC
  QString holderName;       // the common name before its ":" (company or person)
  QString cnpj;             // 14 digits, empty for a person's certificate
  QString cpf;              // 11 digits, empty for a company's certificate
  QString responsibleName;  // the person responsible for a company's certificate

  bool isExpired(const QDateTime& now = QDateTime::currentDateTimeUtc()) const { return now >= validTo; }
};

// Facts of one certificate (DER).
CertificateInfo ReadCertificateInfo(const QByteArray& der);

class Pfx {
 public:
  // EPfxPasswordError for a wrong password; ECryptoError for bytes that are
  // not a PFX or a PFX without a private key. An expired certificate loads.
  static Pfx Load(const QByteArray& pfx, const QString& password);

  const CertificateInfo& info() const { return info_; }
  QByteArray certificateDer() const;
  QList<QByteArray> chainDer() const;  // the other certificates carried, DER

  // OpenSSL handles for the signing code of this layer; owned by the Pfx.
  X509* certificate() const { return cert_.get(); }
  EVP_PKEY* privateKey() const { return key_.get(); }
  const QList<std::shared_ptr<X509>>& chain() const { return chain_; }

 private:
  std::shared_ptr<X509> cert_;
  std::shared_ptr<EVP_PKEY> key_;
  QList<std::shared_ptr<X509>> chain_;
  CertificateInfo info_;
};

}  // namespace kelpo::crypto
