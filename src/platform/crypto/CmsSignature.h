// Detached CMS (PKCS #7) signatures in DER: SHA-256, the signer's certificate
// as the one certificate of the message, no signed or unsigned attributes.
#pragma once

#include "platform/crypto/Pfx.h"

#include <QByteArray>
#include <QString>

namespace kelpo::crypto {

QByteArray CmsSignDetached(const QByteArray& content, const Pfx& pfx);

// Signs the file's bytes; EInOutError when it cannot be read.
QByteArray CmsSignFileDetached(const QString& path, const Pfx& pfx);

}  // namespace kelpo::crypto
