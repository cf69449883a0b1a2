#include "platform/crypto/Digest.h"

#include "platform/crypto/CryptoError.h"

#include <openssl/rand.h>
#include <openssl/sha.h>

namespace kelpo::crypto {

QByteArray Sha1(const QByteArray& data) {
  QByteArray out(SHA_DIGEST_LENGTH, '\0');
  SHA1(reinterpret_cast<const unsigned char*>(data.constData()), data.size(),
       reinterpret_cast<unsigned char*>(out.data()));
  return out;
}

QByteArray Sha256(const QByteArray& data) {
  QByteArray out(SHA256_DIGEST_LENGTH, '\0');
  SHA256(reinterpret_cast<const unsigned char*>(data.constData()), data.size(),
         reinterpret_cast<unsigned char*>(out.data()));
  return out;
}

QByteArray Base64Encode(const QByteArray& data, Base64Lines lines) {
  const QByteArray flat = data.toBase64();
  if (lines == Base64Lines::Single) return flat;
  QByteArray out;
  out.reserve(flat.size() + flat.size() / 38 + 2);
  for (qsizetype i = 0; i < flat.size(); i += 76) {
    if (i > 0) out += "\r\n";
    out += flat.mid(i, 76);
  }
  return out;
}

QByteArray Base64Decode(const QByteArray& text) {
  QByteArray compact;
  compact.reserve(text.size());
  for (char c : text)
    if (c != '\r' && c != '\n' && c != ' ' && c != '\t') compact += c;
  return QByteArray::fromBase64(compact);
}

QByteArray RandomBytes(int count) {
  QByteArray out(count, '\0');
  if (count > 0 && RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), count) != 1)
    throw ECryptoError(QStringLiteral("The secure random generator failed"));
  return out;
}

}  // namespace kelpo::crypto
