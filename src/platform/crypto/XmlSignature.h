// Enveloped XML signatures as the eSocial web services demand them: the
// reference is the whole document (URI ""), transformed by enveloped-signature
// and inclusive C14N (2001-03-15), digested with SHA-256 and signed with
// RSA-SHA256; the signer's certificate travels in X509Data.
#pragma once

#include "platform/crypto/Pfx.h"

#include <QByteArray>
#include <QString>

namespace kelpo::crypto {

// Appends the Signature as the last child of the document's root element
// and returns the document. The bytes of the signed content stay as given:
// nothing is re-indented and the signature itself holds no whitespace.
// ECryptoError when the text is not well-formed XML or signing fails.
QByteArray SignXml(const QByteArray& xml, const Pfx& pfx);

struct XmlVerification {
  bool valid = false;
  QString message;         // why it failed; empty when valid
  CertificateInfo signer;  // the certificate the signature was checked with
};

// Checks the document's first signature. With a CA file the signer's
// certificate must also chain to it and be in force; without one only the
// integrity is checked, against the certificate the signature carries.
// References are confined to the document itself.
XmlVerification VerifyXml(const QByteArray& xml, const QString& trustedCaFile = {});

}  // namespace kelpo::crypto
