// Salted slow password hashes (PBKDF2-HMAC-SHA256). The stored text carries
// its own parameters, "pbkdf2-sha256$<iterations>$<salt>$<hash>" (Base64), so
// the iteration count can grow without invalidating older hashes.
#pragma once

#include <QByteArray>
#include <QString>

namespace kelpo::crypto {

constexpr int kDefaultPasswordIterations = 600'000;

QString HashPassword(const QString& password, int iterations = kDefaultPasswordIterations);

// False for a wrong password and for a stored text that is not such a hash.
bool VerifyPassword(const QString& password, const QString& stored);

// Whether the text has the form HashPassword writes.
bool IsPasswordHash(const QString& stored);

// Equality whose time does not depend on where the inputs differ.
bool ConstantTimeEquals(const QByteArray& a, const QByteArray& b);

}  // namespace kelpo::crypto
