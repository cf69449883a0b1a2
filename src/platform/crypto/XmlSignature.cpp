#include "platform/crypto/XmlSignature.h"

#include "platform/crypto/OpenSslSupport.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>
#include <openssl/x509.h>
#include <xmlsec/base64.h>
#include <xmlsec/crypto.h>
#include <xmlsec/errors.h>
#include <xmlsec/openssl/evp.h>
#include <xmlsec/openssl/x509.h>
#include <xmlsec/templates.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

#include <QStringList>
#include <memory>
#include <mutex>
#include <vector>

namespace kelpo::crypto {

namespace {

// The library's error reports of the current operation, for the exception
// text (rather than the process's standard error).
thread_local QStringList xmlSecErrors;

void collectXmlSecError(const char* file, int line, const char* func, const char* errorObject,
                        const char* errorSubject, int reason, const char* msg) {
  xmlSecErrors << QStringLiteral("%1: %2 %3")
                      .arg(QString::fromUtf8(func ? func : ""),
                           QString::fromUtf8(errorSubject ? errorSubject : ""),
                           QString::fromUtf8(msg ? msg : ""));
}

QString failureText() {
  QString text = OpenSslErrorText();
  if (!xmlSecErrors.isEmpty()) text += QStringLiteral(" (") + xmlSecErrors.last().trimmed() + ')';
  xmlSecErrors.clear();
  return text;
}

void ensureXmlSec() {
  static std::once_flag once;
  static bool ready = false;
  std::call_once(once, [] {
    EnsureOpenSsl();
    xmlInitParser();
    // Base64 values on one line and templates without line feeds.
    xmlSecBase64SetDefaultLineSize(1 << 30);
    xmlSecSetDefaultLineFeed(BAD_CAST "");
    ready = xmlSecInit() == 0 && xmlSecCheckVersion() == 1 && xmlSecCryptoAppInit(nullptr) == 0 &&
            xmlSecCryptoInit() == 0;
    xmlSecErrorsSetCallback(&collectXmlSecError);
  });
  xmlSecErrors.clear();
  if (!ready) throw ECryptoError(QStringLiteral("The XML security library could not be initialised"));
}

using DocPtr = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

DocPtr parse(const QByteArray& xml) {
  // Blanks are kept: they belong to the signed content. External entities and
  // DTDs are neither loaded nor substituted (the default without NOENT/DTDLOAD).
  xmlDocPtr doc = xmlReadMemory(xml.constData(), static_cast<int>(xml.size()), nullptr, nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!doc || !xmlDocGetRootElement(doc)) {
    if (doc) xmlFreeDoc(doc);
    throw ECryptoError(QStringLiteral("The document is not well-formed XML"));
  }
  return DocPtr(doc, &xmlFreeDoc);
}

void removeBlankText(xmlNodePtr node) {
  for (xmlNodePtr child = node->children; child;) {
    xmlNodePtr next = child->next;
    if (child->type == XML_TEXT_NODE && xmlIsBlankNode(child)) {
      xmlUnlinkNode(child);
      xmlFreeNode(child);
    } else if (child->type == XML_ELEMENT_NODE) {
      removeBlankText(child);
    }
    child = next;
  }
}

QByteArray serialise(xmlDocPtr doc, bool withDeclaration) {
  xmlBufferPtr buffer = xmlBufferCreate();
  xmlSaveCtxtPtr save = xmlSaveToBuffer(buffer, "UTF-8", withDeclaration ? 0 : XML_SAVE_NO_DECL);
  xmlSaveDoc(save, doc);
  xmlSaveClose(save);
  QByteArray out(reinterpret_cast<const char*>(xmlBufferContent(buffer)), xmlBufferLength(buffer));
  xmlBufferFree(buffer);
  if (out.endsWith('\n')) out.chop(1);
  return out;
}

xmlSecKeyPtr keyOf(const Pfx& pfx) {
  EVP_PKEY* pkey = pfx.privateKey();
  EVP_PKEY_up_ref(pkey);
  xmlSecKeyDataPtr value = xmlSecOpenSSLEvpKeyAdopt(pkey);
  if (!value) {
    EVP_PKEY_free(pkey);
    return nullptr;
  }
  xmlSecKeyPtr key = xmlSecKeyCreate();
  if (!key || xmlSecKeySetValue(key, value) < 0) {
    xmlSecKeyDataDestroy(value);
    if (key) xmlSecKeyDestroy(key);
    return nullptr;
  }
  xmlSecKeyDataPtr x509 = xmlSecKeyEnsureData(key, xmlSecOpenSSLKeyDataX509Id);
  if (!x509 || xmlSecOpenSSLKeyDataX509AdoptKeyCert(x509, X509_dup(pfx.certificate())) < 0 ||
      xmlSecOpenSSLKeyDataX509AdoptCert(x509, X509_dup(pfx.certificate())) < 0) {
    xmlSecKeyDestroy(key);
    return nullptr;
  }
  return key;
}

QByteArray derOf(X509* cert) {
  unsigned char* out = nullptr;
  const int n = i2d_X509(cert, &out);
  QByteArray der(reinterpret_cast<const char*>(out), n > 0 ? n : 0);
  OPENSSL_free(out);
  return der;
}

std::vector<xmlNodePtr> childElements(xmlNodePtr node, const xmlChar* name) {
  std::vector<xmlNodePtr> found;
  for (xmlNodePtr child = node ? node->children : nullptr; child; child = child->next)
    if (child->type == XML_ELEMENT_NODE && xmlSecCheckNodeName(child, name, xmlSecDSigNs))
      found.push_back(child);
  return found;
}

QByteArray attribute(xmlNodePtr node, const char* name) {
  xmlChar* value = xmlGetProp(node, BAD_CAST name);
  if (!value) return {};
  QByteArray text(reinterpret_cast<const char*>(value));
  xmlFree(value);
  return text;
}

// The one profile the system signs and accepts: a single reference to the whole document
// (URI "") under exactly the enveloped-signature and inclusive C14N transforms. A reference to
// one element, or an XSLT or XPath transform, leaves parts of the document outside what the
// digest covers, so a document changed there would still check as intact. Empty when it holds.
QString profileFault(xmlNodePtr sig) {
  const auto signedInfo = childElements(sig, xmlSecNodeSignedInfo);
  if (signedInfo.size() != 1) return QStringLiteral("The signature must have exactly one SignedInfo");
  const auto references = childElements(signedInfo[0], xmlSecNodeReference);
  if (references.size() != 1)
    return QStringLiteral("The signature must have exactly one reference; it has %1").arg(references.size());
  xmlNodePtr reference = references[0];
  if (!xmlHasProp(reference, BAD_CAST "URI") || !attribute(reference, "URI").isEmpty())
    return QStringLiteral("The signature must cover the whole document (URI \"\"), not \"%1\"")
        .arg(QString::fromUtf8(attribute(reference, "URI")));
  const auto transforms = childElements(reference, xmlSecNodeTransforms);
  QByteArrayList algorithms;
  for (xmlNodePtr t : transforms.size() == 1 ? childElements(transforms[0], xmlSecNodeTransform)
                                             : std::vector<xmlNodePtr>{}) {
    if (t->children && xmlSecGetNextElementNode(t->children))
      return QStringLiteral("The signature's transforms must carry no parameters");
    algorithms << attribute(t, "Algorithm");
  }
  const QByteArrayList expected{"http://www.w3.org/2000/09/xmldsig#enveloped-signature",
                                "http://www.w3.org/TR/2001/REC-xml-c14n-20010315"};
  if (transforms.size() != 1 || algorithms != expected)
    return QStringLiteral("The signature's transforms must be enveloped-signature and C14N; they are: %1")
        .arg(QString::fromUtf8(algorithms.join(", ")));
  return {};
}

}  // namespace

QByteArray SignXml(const QByteArray& xml, const Pfx& pfx) {
  ensureXmlSec();
  DocPtr doc = parse(xml);
  xmlNodePtr root = xmlDocGetRootElement(doc.get());

  xmlNodePtr sig =
      xmlSecTmplSignatureCreate(doc.get(), xmlSecTransformInclC14NId, xmlSecTransformRsaSha256Id, nullptr);
  if (!sig) throw ECryptoError(QStringLiteral("Cannot create the signature template"));
  xmlAddChild(root, sig);
  xmlNodePtr ref =
      xmlSecTmplSignatureAddReference(sig, xmlSecTransformSha256Id, nullptr, BAD_CAST "", nullptr);
  xmlNodePtr keyInfo = xmlSecTmplSignatureEnsureKeyInfo(sig, nullptr);
  xmlNodePtr x509 = keyInfo ? xmlSecTmplKeyInfoAddX509Data(keyInfo) : nullptr;
  if (!ref || !xmlSecTmplReferenceAddTransform(ref, xmlSecTransformEnvelopedId) ||
      !xmlSecTmplReferenceAddTransform(ref, xmlSecTransformInclC14NId) || !x509 ||
      !xmlSecTmplX509DataAddCertificate(x509))
    throw ECryptoError(QStringLiteral("Cannot create the signature template"));
  removeBlankText(sig);

  xmlSecKeyPtr key = keyOf(pfx);
  if (!key) throw ECryptoError(QStringLiteral("Cannot use the certificate's key: %1").arg(failureText()));
  xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(nullptr);
  if (!ctx) {
    xmlSecKeyDestroy(key);
    throw ECryptoError(QStringLiteral("Cannot create the signature context"));
  }
  ctx->signKey = key;  // the context owns it from here
  const int rc = xmlSecDSigCtxSign(ctx, sig);
  xmlSecDSigCtxDestroy(ctx);
  if (rc < 0) throw ECryptoError(QStringLiteral("Signing the XML failed: %1").arg(failureText()));
  return serialise(doc.get(), xml.trimmed().startsWith("<?xml"));
}

XmlVerification VerifyXml(const QByteArray& xml, const QString& trustedCaFile) {
  XmlVerification result;
  try {
    ensureXmlSec();
    DocPtr doc = parse(xml);
    xmlNodePtr sig = xmlSecFindNode(xmlDocGetRootElement(doc.get()), xmlSecNodeSignature, xmlSecDSigNs);
    if (!sig) {
      result.message = QStringLiteral("The document carries no signature");
      return result;
    }
    result.message = profileFault(sig);
    if (!result.message.isEmpty()) return result;
    std::unique_ptr<xmlSecKeysMngr, decltype(&xmlSecKeysMngrDestroy)> mngr(xmlSecKeysMngrCreate(),
                                                                           &xmlSecKeysMngrDestroy);
    if (!mngr || xmlSecCryptoAppDefaultKeysMngrInit(mngr.get()) < 0)
      throw ECryptoError(QStringLiteral("Cannot create the key manager"));
    if (!trustedCaFile.isEmpty() &&
        xmlSecCryptoAppKeysMngrCertLoad(mngr.get(), trustedCaFile.toLocal8Bit().constData(),
                                        xmlSecKeyDataFormatPem, xmlSecKeyDataTypeTrusted) < 0)
      throw ECryptoError(QStringLiteral("Cannot read the trusted certificates \"%1\"").arg(trustedCaFile));

    std::unique_ptr<xmlSecDSigCtx, decltype(&xmlSecDSigCtxDestroy)> ctx(xmlSecDSigCtxCreate(mngr.get()),
                                                                        &xmlSecDSigCtxDestroy);
    if (!ctx) throw ECryptoError(QStringLiteral("Cannot create the signature context"));
    if (trustedCaFile.isEmpty()) ctx->keyInfoReadCtx.flags |= XMLSEC_KEYINFO_FLAGS_X509DATA_DONT_VERIFY_CERTS;
    // A reference may point only inside this document, never to a file or URL.
    ctx->enabledReferenceUris =
        static_cast<xmlSecTransformUriType>(xmlSecTransformUriTypeEmpty | xmlSecTransformUriTypeSameDocument);

    if (xmlSecDSigCtxVerify(ctx.get(), sig) < 0) {
      result.message = QStringLiteral("The signature could not be checked: %1").arg(failureText());
      return result;
    }
    if (ctx->signKey) {
      xmlSecKeyDataPtr x509 = xmlSecKeyGetData(ctx->signKey, xmlSecOpenSSLKeyDataX509Id);
      if (X509* cert = x509 ? xmlSecOpenSSLKeyDataX509GetKeyCert(x509) : nullptr)
        result.signer = ReadCertificateInfo(derOf(cert));
    }
    result.valid = ctx->status == xmlSecDSigStatusSucceeded;
    if (!result.valid) result.message = QStringLiteral("The signature does not match the document");
  } catch (const ECryptoError& e) {
    result.message = e.Message();
  }
  return result;
}

}  // namespace kelpo::crypto
