// Hashes, Base64 and secure random bytes.
#pragma once

#include <QByteArray>

namespace kelpo::crypto {

QByteArray Sha1(const QByteArray& data);    // 20 raw bytes
QByteArray Sha256(const QByteArray& data);  // 32 raw bytes

enum class Base64Lines { Single, Wrap76 };  // Wrap76: CRLF after every 76 characters, as MIME writes it
QByteArray Base64Encode(const QByteArray& data, Base64Lines lines = Base64Lines::Single);
QByteArray Base64Decode(const QByteArray& text);  // line breaks and blanks ignored

// Bytes from the operating system's secure generator; ECryptoError when it fails.
QByteArray RandomBytes(int count);

}  // namespace kelpo::crypto
