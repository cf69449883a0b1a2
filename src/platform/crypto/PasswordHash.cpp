#include "platform/crypto/PasswordHash.h"

#include "platform/crypto/CryptoError.h"
#include "platform/crypto/Digest.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <QStringList>

namespace kelpo::crypto {

namespace {

constexpr char kScheme[] = "pbkdf2-sha256";
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
constexpr int kMaxIterations = 10'000'000;  // bounds the work a forged stored value can ask for

QByteArray derive(const QString& password, const QByteArray& salt, int iterations, int length) {
  const QByteArray pass = password.toUtf8();
  QByteArray out(length, '\0');
  if (PKCS5_PBKDF2_HMAC(pass.constData(), pass.size(),
                        reinterpret_cast<const unsigned char*>(salt.constData()), salt.size(), iterations,
                        EVP_sha256(), length, reinterpret_cast<unsigned char*>(out.data())) != 1)
    throw ECryptoError(QStringLiteral("Password hashing failed"));
  return out;
}

struct Parsed {
  int iterations = 0;
  QByteArray salt;
  QByteArray hash;
};

bool parse(const QString& stored, Parsed& out) {
  const QStringList parts = stored.split('$');
  if (parts.size() != 4 || parts[0] != QLatin1String(kScheme)) return false;
  bool ok = false;
  out.iterations = parts[1].toInt(&ok);
  if (!ok || out.iterations < 1 || out.iterations > kMaxIterations) return false;
  out.salt = QByteArray::fromBase64(parts[2].toLatin1());
  out.hash = QByteArray::fromBase64(parts[3].toLatin1());
  return !out.salt.isEmpty() && !out.hash.isEmpty();
}

}  // namespace

QString HashPassword(const QString& password, int iterations) {
  if (iterations < 1 || iterations > kMaxIterations)
    throw ECryptoError(QStringLiteral("Invalid iteration count %1").arg(iterations));
  const QByteArray salt = RandomBytes(kSaltBytes);
  const QByteArray hash = derive(password, salt, iterations, kHashBytes);
  return QStringLiteral("%1$%2$%3$%4")
      .arg(QLatin1String(kScheme))
      .arg(iterations)
      .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(hash.toBase64()));
}

bool VerifyPassword(const QString& password, const QString& stored) {
  Parsed p;
  if (!parse(stored, p)) return false;
  return ConstantTimeEquals(derive(password, p.salt, p.iterations, static_cast<int>(p.hash.size())), p.hash);
}

bool IsPasswordHash(const QString& stored) {
  Parsed p;
  return parse(stored, p);
}

bool ConstantTimeEquals(const QByteArray& a, const QByteArray& b) {
  if (a.size() != b.size()) return false;
  return CRYPTO_memcmp(a.constData(), b.constData(), static_cast<size_t>(a.size())) == 0;
}

}  // namespace kelpo::crypto
