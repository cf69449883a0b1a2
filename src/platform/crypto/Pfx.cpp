#include "platform/crypto/Pfx.h"

#include "platform/crypto/OpenSslSupport.h"

#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <QStringList>

namespace kelpo::crypto {

namespace {

// Object identifiers of the holder's data in the alternative names of
// ICP-Brasil certificates.
constexpr char kOidPersonData[] = "2.16.76.1.3.1";  // birth date (8) + CPF (11) + ...
constexpr char kOidResponsibleName[] = "2.16.76.1.3.2";
constexpr char kOidCnpj[] = "2.16.76.1.3.3";

// Key derivations of a PFX (its MAC and each encryption) repeat their hash as many times as the
// file says; a patched count of 2^31-1 kept a load busy for minutes. Issuing tools write a few
// thousand; counts above this are refused before any derivation runs.
constexpr int64_t kMaxPfxIterations = 1'000'000;

// The iteration count of a password-based encryption (PKCS#12 or PKCS#5 v1 schemes, or PBES2
// with PBKDF2); -1 when it cannot be read or does not fit.
int64_t pbeIterations(const X509_ALGOR* alg) {
  if (!alg || !alg->parameter) return -1;
  if (OBJ_obj2nid(alg->algorithm) == NID_pbes2) {
    std::unique_ptr<PBE2PARAM, decltype(&PBE2PARAM_free)> pbe2(
        static_cast<PBE2PARAM*>(ASN1_TYPE_unpack_sequence(ASN1_ITEM_rptr(PBE2PARAM), alg->parameter)),
        &PBE2PARAM_free);
    if (!pbe2 || !pbe2->keyfunc || OBJ_obj2nid(pbe2->keyfunc->algorithm) != NID_id_pbkdf2) return -1;
    std::unique_ptr<PBKDF2PARAM, decltype(&PBKDF2PARAM_free)> kdf(
        static_cast<PBKDF2PARAM*>(
            ASN1_TYPE_unpack_sequence(ASN1_ITEM_rptr(PBKDF2PARAM), pbe2->keyfunc->parameter)),
        &PBKDF2PARAM_free);
    return kdf ? ASN1_INTEGER_get(kdf->iter) : -1;
  }
  std::unique_ptr<PBEPARAM, decltype(&PBEPARAM_free)> pbe(
      static_cast<PBEPARAM*>(ASN1_TYPE_unpack_sequence(ASN1_ITEM_rptr(PBEPARAM), alg->parameter)),
      &PBEPARAM_free);
  return pbe ? ASN1_INTEGER_get(pbe->iter) : -1;
}

void checkIterations(int64_t iterations) {
  if (iterations < 1 || iterations > kMaxPfxIterations)
    throw ECryptoError(
        QStringLiteral("The PFX asks for %1 key derivation iterations; at most %2 are accepted")
            .arg(iterations < 0 ? QStringLiteral("too many") : QString::number(iterations))
            .arg(kMaxPfxIterations));
}

void checkMacIterations(const PKCS12* p12) {
  const ASN1_INTEGER* iter = nullptr;
  PKCS12_get0_mac(nullptr, nullptr, nullptr, &iter, p12);
  checkIterations(iter ? ASN1_INTEGER_get(iter) : 1);  // absent means one
}

void checkBagIterations(const STACK_OF(PKCS12_SAFEBAG) * bags) {
  for (int j = 0; j < sk_PKCS12_SAFEBAG_num(bags); ++j) {
    const PKCS12_SAFEBAG* bag = sk_PKCS12_SAFEBAG_value(bags, j);
    if (PKCS12_SAFEBAG_get_nid(bag) != NID_pkcs8ShroudedKeyBag) continue;
    const X509_ALGOR* alg = nullptr;
    X509_SIG_get0(PKCS12_SAFEBAG_get0_pkcs8(bag), &alg, nullptr);
    checkIterations(pbeIterations(alg));
  }
}

// Every encryption of the file, before anything is decrypted with it. Without `decrypt`, only what
// is readable without the password; with it, also the bags inside encrypted contents (those that
// do not decrypt with this password are left to the checks that follow).
void checkEncryptionIterations(const PKCS12* p12, bool decrypt, const char* password) {
  std::unique_ptr<STACK_OF(PKCS7), void (*)(STACK_OF(PKCS7)*)> safes(
      PKCS12_unpack_authsafes(p12), [](STACK_OF(PKCS7) * s) { sk_PKCS7_pop_free(s, PKCS7_free); });
  const auto freeBags = [](STACK_OF(PKCS12_SAFEBAG) * b) {
    sk_PKCS12_SAFEBAG_pop_free(b, PKCS12_SAFEBAG_free);
  };
  for (int i = 0; safes && i < sk_PKCS7_num(safes.get()); ++i) {
    PKCS7* p7 = sk_PKCS7_value(safes.get(), i);
    std::unique_ptr<STACK_OF(PKCS12_SAFEBAG), decltype(freeBags)> bags(nullptr, freeBags);
    switch (OBJ_obj2nid(p7->type)) {
      case NID_pkcs7_data:
        bags.reset(PKCS12_unpack_p7data(p7));
        break;
      case NID_pkcs7_encrypted:
        checkIterations(pbeIterations(p7->d.encrypted ? p7->d.encrypted->enc_data->algorithm : nullptr));
        if (decrypt) bags.reset(PKCS12_unpack_p7encdata(p7, password, password ? -1 : 0));
        break;
      default:
        continue;
    }
    if (bags) checkBagIterations(bags.get());
  }
  ERR_clear_error();
}

QString asn1Text(const ASN1_STRING* s) {
  unsigned char* utf8 = nullptr;
  const int n = ASN1_STRING_to_UTF8(&utf8, s);
  if (n < 0) return {};
  QString text = QString::fromUtf8(reinterpret_cast<const char*>(utf8), n);
  OPENSSL_free(utf8);
  return text;
}

// Most significant part first, as the program shows them: "CN=..., O=..., C=BR".
QString nameText(const X509_NAME* name) {
  QStringList parts;
  for (int i = X509_NAME_entry_count(name) - 1; i >= 0; --i) {
    const X509_NAME_ENTRY* e = X509_NAME_get_entry(name, i);
    const int nid = OBJ_obj2nid(X509_NAME_ENTRY_get_object(e));
    QString key;
    if (nid != NID_undef) {
      key = QString::fromLatin1(OBJ_nid2sn(nid));
    } else {
      char oid[80];
      OBJ_obj2txt(oid, sizeof oid, X509_NAME_ENTRY_get_object(e), 1);
      key = QString::fromLatin1(oid);
    }
    parts << key + '=' + asn1Text(X509_NAME_ENTRY_get_data(e));
  }
  return parts.join(QStringLiteral(", "));
}

QString nameEntry(const X509_NAME* name, int nid) {
  const int i = X509_NAME_get_index_by_NID(name, nid, -1);
  return i < 0 ? QString() : asn1Text(X509_NAME_ENTRY_get_data(X509_NAME_get_entry(name, i)));
}

QDateTime timeOf(const ASN1_TIME* t) {
  tm parts{};
  if (ASN1_TIME_to_tm(t, &parts) != 1) return {};
  return QDateTime(QDate(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday),
                   QTime(parts.tm_hour, parts.tm_min, parts.tm_sec), Qt::UTC);
}

QString digitsOnly(const QString& text) {
  QString out;
  for (QChar c : text)
    if (c.isDigit()) out += c;
  return out;
}

void readHolderOids(X509* cert, CertificateInfo& info) {
  auto* names = static_cast<GENERAL_NAMES*>(X509_get_ext_d2i(cert, NID_subject_alt_name, nullptr, nullptr));
  if (!names) return;
  for (int i = 0; i < sk_GENERAL_NAME_num(names); ++i) {
    const GENERAL_NAME* g = sk_GENERAL_NAME_value(names, i);
    if (g->type != GEN_OTHERNAME) continue;
    char oid[80];
    OBJ_obj2txt(oid, sizeof oid, g->d.otherName->type_id, 1);
    const ASN1_TYPE* v = g->d.otherName->value;
    if (!v || (v->type != V_ASN1_OCTET_STRING && v->type != V_ASN1_PRINTABLESTRING &&
               v->type != V_ASN1_UTF8STRING && v->type != V_ASN1_IA5STRING))
      continue;
    const ASN1_STRING* s = v->value.asn1_string;
    // Octet strings carry Latin-1 or ASCII text; read them byte for byte.
    const QString value = v->type == V_ASN1_OCTET_STRING
                              ? QString::fromLatin1(reinterpret_cast<const char*>(ASN1_STRING_get0_data(s)),
                                                    ASN1_STRING_length(s))
                              : asn1Text(s);
    if (qstrcmp(oid, kOidCnpj) == 0) {
      info.cnpj = digitsOnly(value);
    } else if (qstrcmp(oid, kOidPersonData) == 0 && value.size() >= 19) {
      const QString cpf = value.mid(8, 11);
      if (digitsOnly(cpf).size() == 11 && cpf.toLongLong() != 0) info.cpf = cpf;
    } else if (qstrcmp(oid, kOidResponsibleName) == 0) {
      info.responsibleName = value.trimmed();
    }
  }
  GENERAL_NAMES_free(names);
}

CertificateInfo infoOf(X509* cert) {
  CertificateInfo info;
  if (BIGNUM* bn = ASN1_INTEGER_to_BN(X509_get0_serialNumber(cert), nullptr)) {
    char* hex = BN_bn2hex(bn);
    info.serialNumber = QString::fromLatin1(hex);
    OPENSSL_free(hex);
    BN_free(bn);
  }
  const X509_NAME* issuer = X509_get_issuer_name(cert);
  const X509_NAME* subject = X509_get_subject_name(cert);
  info.issuerName = nameText(issuer);
  info.subjectName = nameText(subject);
  info.certificadora = nameEntry(issuer, NID_commonName);
  if (info.certificadora.isEmpty()) info.certificadora = nameEntry(issuer, NID_organizationName);
  info.validFrom = timeOf(X509_get0_notBefore(cert));
  info.validTo = timeOf(X509_get0_notAfter(cert));

  readHolderOids(cert, info);
  // The common name reads "NAME:CNPJ" (or "NAME:CPF"); it stands in for
  // whatever the alternative names did not carry.
  const QString cn = nameEntry(subject, NID_commonName);
  const int colon = cn.lastIndexOf(':');
  info.holderName = (colon < 0 ? cn : cn.left(colon)).trimmed();
  const QString number = colon < 0 ? QString() : digitsOnly(cn.mid(colon + 1));
  if (info.cnpj.isEmpty() && info.cpf.isEmpty()) {
    if (number.size() == 14) info.cnpj = number;
    if (number.size() == 11) info.cpf = number;
  }
  return info;
}

QByteArray derOf(X509* cert) {
  unsigned char* out = nullptr;
  const int n = i2d_X509(cert, &out);
  if (n <= 0) return {};
  QByteArray der(reinterpret_cast<const char*>(out), n);
  OPENSSL_free(out);
  return der;
}

}  // namespace

CertificateInfo ReadCertificateInfo(const QByteArray& der) {
  const auto* p = reinterpret_cast<const unsigned char*>(der.constData());
  X509* cert = d2i_X509(nullptr, &p, der.size());
  if (!cert) throw ECryptoError(QStringLiteral("Invalid certificate: %1").arg(OpenSslErrorText()));
  CertificateInfo info = infoOf(cert);
  X509_free(cert);
  return info;
}

Pfx Pfx::Load(const QByteArray& bytes, const QString& password) {
  EnsureOpenSsl();
  ERR_clear_error();
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
  std::unique_ptr<PKCS12, decltype(&PKCS12_free)> p12(d2i_PKCS12(nullptr, &p, bytes.size()), &PKCS12_free);
  if (!p12)
    throw ECryptoError(QStringLiteral("The file is not a PFX certificate: %1").arg(OpenSslErrorText()));

  const QByteArray pass = password.toUtf8();
  // An empty password may have been written as no password at all.
  const char* usable = pass.constData();
  checkEncryptionIterations(p12.get(), false, nullptr);
  if (PKCS12_mac_present(p12.get())) {
    checkMacIterations(p12.get());
    if (PKCS12_verify_mac(p12.get(), usable, -1) != 1) {
      if (!pass.isEmpty() || PKCS12_verify_mac(p12.get(), nullptr, 0) != 1) {
        ERR_clear_error();
        throw EPfxPasswordError(QStringLiteral("Invalid certificate password"));
      }
      usable = nullptr;
    }
  }

  checkEncryptionIterations(p12.get(), true, usable);

  EVP_PKEY* key = nullptr;
  X509* cert = nullptr;
  STACK_OF(X509)* ca = nullptr;
  if (PKCS12_parse(p12.get(), usable, &key, &cert, &ca) != 1)
    throw ECryptoError(QStringLiteral("Cannot open the PFX certificate: %1").arg(OpenSslErrorText()));

  Pfx pfx;
  pfx.key_.reset(key, &EVP_PKEY_free);
  pfx.cert_.reset(cert, &X509_free);
  for (int i = 0; i < sk_X509_num(ca); ++i)
    pfx.chain_.append(std::shared_ptr<X509>(sk_X509_value(ca, i), &X509_free));
  sk_X509_free(ca);

  if (!key) throw ECryptoError(QStringLiteral("The PFX certificate holds no private key"));
  if (!cert) throw ECryptoError(QStringLiteral("The PFX holds no certificate for its private key"));
  if (X509_check_private_key(cert, key) != 1) {
    ERR_clear_error();
    throw ECryptoError(QStringLiteral("The PFX private key does not match its certificate"));
  }
  pfx.info_ = infoOf(cert);
  return pfx;
}

QByteArray Pfx::certificateDer() const {
  return derOf(cert_.get());
}

QList<QByteArray> Pfx::chainDer() const {
  QList<QByteArray> out;
  for (const auto& c : chain_) out << derOf(c.get());
  return out;
}

}  // namespace kelpo::crypto
