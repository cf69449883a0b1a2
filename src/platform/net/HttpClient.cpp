#include "platform/net/HttpClient.h"

#include "platform/crypto/Pfx.h"
#include "platform/net/CurlGlobal.h"

#include <curl/curl.h>
#include <openssl/ssl.h>

#include <memory>
#include <optional>

namespace kelpo::net {

QByteArray HttpResponse::header(const QByteArray& name) const {
  for (const auto& [key, value] : headers)
    if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
  return {};
}

namespace {

struct Transfer {
  HttpResponse response;
  long long maxBytes = 0;
  bool tooLarge = false;
  bool certificateAsked = false;  // the server asked for a client certificate we did not have
  const crypto::Pfx* clientPfx = nullptr;
};

int transferIndex() {
  static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
  return index;
}

// OpenSSL calls this only when the server asks for a client certificate and
// none is configured; a reset that follows is that refusal, not a network fault.
int onCertificateAsked(SSL* ssl, X509**, EVP_PKEY**) {
  if (auto* t = static_cast<Transfer*>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(ssl), transferIndex())))
    t->certificateAsked = true;
  return 0;
}

// The client certificate goes in here, opened by the certificate layer, so
// a PFX opens (and fails) the same way for every caller.
CURLcode onSslContext(CURL*, void* sslCtx, void* user) {
  auto* ctx = static_cast<SSL_CTX*>(sslCtx);
  auto* t = static_cast<Transfer*>(user);
  SSL_CTX_set_ex_data(ctx, transferIndex(), user);
  if (const crypto::Pfx* pfx = t->clientPfx) {
    if (SSL_CTX_use_certificate(ctx, pfx->certificate()) != 1 ||
        SSL_CTX_use_PrivateKey(ctx, pfx->privateKey()) != 1)
      return CURLE_SSL_CERTPROBLEM;
    for (const auto& c : pfx->chain()) SSL_CTX_add1_chain_cert(ctx, c.get());
  } else {
    SSL_CTX_set_client_cert_cb(ctx, &onCertificateAsked);
  }
  return CURLE_OK;
}

size_t onBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  if (t->maxBytes > 0 && t->response.body.size() + static_cast<long long>(n) > t->maxBytes) {
    t->tooLarge = true;
    return 0;  // aborts the transfer with CURLE_WRITE_ERROR
  }
  t->response.body.append(data, static_cast<qsizetype>(n));
  return n;
}

// Header lines arrive one at a time; a new status line (an interim 100
// Continue, or a proxy's CONNECT answer) starts the block over.
size_t onHeader(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  QByteArray line = QByteArray(data, static_cast<qsizetype>(n)).trimmed();
  if (line.startsWith("HTTP/")) {
    t->response.headers.clear();
    const int first = line.indexOf(' ');
    const int second = first < 0 ? -1 : line.indexOf(' ', first + 1);
    t->response.status = first < 0 ? 0 : line.mid(first + 1, second < 0 ? -1 : second - first - 1).toInt();
    t->response.reason = second < 0 ? QByteArray() : line.mid(second + 1);
    return n;
  }
  const int colon = line.indexOf(':');
  if (colon > 0) t->response.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
  return n;
}

bool hasLineBreak(const QByteArray& text) {
  return text.contains('\r') || text.contains('\n');
}

EHttpError::Kind kindOf(CURLcode code, const QByteArray& detail, bool certificateAsked) {
  switch (code) {
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return EHttpError::Kind::Connect;
    case CURLE_OPERATION_TIMEDOUT:
      return EHttpError::Kind::Timeout;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_USE_SSL_FAILED:
      return EHttpError::Kind::Tls;
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
      // Under TLS 1.3 a server that rejects the client certificate says so
      // with an alert read after the handshake has finished on our side.
      if (certificateAsked || detail.contains("SSL") || detail.contains("alert"))
        return EHttpError::Kind::Tls;
      return EHttpError::Kind::Other;
    default:
      return EHttpError::Kind::Other;
  }
}

using CurlPtr = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using SlistPtr = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

void append(SlistPtr& list, const QByteArray& line) {
  curl_slist* next = curl_slist_append(list.get(), line.constData());
  if (!next) throw EHttpError(QStringLiteral("Out of memory"), EHttpError::Kind::Other);
  list.release();
  list.reset(next);
}

// The request's headers; one holding a line break could add headers of its own.
SlistPtr headerList(const HttpRequest& request) {
  SlistPtr list(nullptr, &curl_slist_free_all);
  bool hasExpect = false;
  for (const auto& [name, value] : request.headers) {
    if (name.isEmpty() || hasLineBreak(name) || name.contains(':') || hasLineBreak(value))
      throw EHttpError(QStringLiteral("Invalid HTTP header \"%1\"").arg(QString::fromUtf8(name)),
                       EHttpError::Kind::Other);
    if (name.compare("Expect", Qt::CaseInsensitive) == 0) hasExpect = true;
    // "Name;" is curl's way of sending a header with an empty value.
    append(list, value.isEmpty() ? name + ';' : name + ": " + value);
  }
  // Without this curl waits for "100 Continue" before sending larger bodies.
  if (!hasExpect) append(list, "Expect:");
  return list;
}

std::optional<crypto::Pfx> openClientPfx(const HttpRequest& request) {
  if (request.clientPfx.isEmpty()) return std::nullopt;
  try {
    return crypto::Pfx::Load(request.clientPfx, request.clientPfxPassword);
  } catch (const crypto::ECryptoError& e) {
    throw EHttpError(
        QStringLiteral("The client certificate for \"%1\" cannot be used: %2").arg(request.url, e.Message()),
        EHttpError::Kind::Tls);
  }
}

void setMethodAndBody(CURL* h, const HttpRequest& request, const QByteArray& method) {
  if (method == "HEAD") {
    curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
  } else if (method != "GET" || !request.body.isEmpty()) {
    curl_easy_setopt(h, CURLOPT_POST, 1L);
    curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body.constData());
    if (method != "POST") curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, method.constData());
  }
}

[[noreturn]] void raiseFailure(const HttpRequest& request, const Transfer& transfer, CURLcode code,
                               const char* errbuf) {
  if (transfer.tooLarge)
    throw EHttpError(
        QStringLiteral("The answer of \"%1\" exceeds %2 bytes").arg(request.url).arg(transfer.maxBytes),
        EHttpError::Kind::TooLarge);
  QByteArray detail = errbuf[0] ? QByteArray(errbuf) : QByteArray(curl_easy_strerror(code));
  const bool refusedForCertificate = transfer.certificateAsked && transfer.response.status == 0;
  const EHttpError::Kind kind = kindOf(code, detail, refusedForCertificate);
  if (refusedForCertificate && kind == EHttpError::Kind::Tls)
    detail = "the server demands a client certificate (" + detail + ")";
  throw EHttpError(
      QStringLiteral("HTTP request to \"%1\" failed: %2").arg(request.url, QString::fromUtf8(detail)), kind);
}

}  // namespace

HttpResponse HttpSend(const HttpRequest& request) {
  const QByteArray url = request.url.toUtf8();
  const QByteArray method = request.method.toUpper();
  if (url.isEmpty() || hasLineBreak(url) || method.isEmpty() || hasLineBreak(method) ||
      method.contains(' ') || request.proxyHost.contains('/') || request.proxyHost.contains('@'))
    throw EHttpError(QStringLiteral("Invalid HTTP request to \"%1\"").arg(request.url),
                     EHttpError::Kind::Other);
  const SlistPtr headers = headerList(request);
  const std::optional<crypto::Pfx> pfx = openClientPfx(request);

  EnsureCurlGlobal();
  CurlPtr curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) throw EHttpError(QStringLiteral("Cannot start an HTTP transfer"), EHttpError::Kind::Other);
  CURL* h = curl.get();
  Transfer transfer;
  transfer.clientPfx = pfx ? &*pfx : nullptr;
  transfer.maxBytes = request.maxResponseBytes;
  char errbuf[CURL_ERROR_SIZE] = {};
  const QByteArray caFile = request.caFile.toLocal8Bit();

  curl_easy_setopt(h, CURLOPT_URL, url.constData());
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errbuf);
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &onBody);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &onHeader);
  curl_easy_setopt(h, CURLOPT_HEADERDATA, &transfer);
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeoutMs));
  curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(request.totalTimeoutMs));
  curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(h, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!caFile.isEmpty()) curl_easy_setopt(h, CURLOPT_CAINFO, caFile.constData());
  curl_easy_setopt(h, CURLOPT_SSL_CTX_FUNCTION, &onSslContext);
  curl_easy_setopt(h, CURLOPT_SSL_CTX_DATA, &transfer);
  setMethodAndBody(h, request, method);
  const QByteArray proxy =
      request.proxyHost.isEmpty()
          ? QByteArray()
          : QStringLiteral("http://%1:%2").arg(request.proxyHost).arg(request.proxyPort).toUtf8();
  const QByteArray proxyUser = request.proxyUser.toUtf8(), proxyPassword = request.proxyPassword.toUtf8();
  curl_easy_setopt(h, CURLOPT_PROXY,
                   proxy.constData());  // "" also turns off proxies named by the environment
  if (!proxy.isEmpty() && !proxyUser.isEmpty()) {
    curl_easy_setopt(h, CURLOPT_PROXYUSERNAME, proxyUser.constData());
    curl_easy_setopt(h, CURLOPT_PROXYPASSWORD, proxyPassword.constData());
  }

  const CURLcode code = curl_easy_perform(h);
  if (code != CURLE_OK) raiseFailure(request, transfer, code, errbuf);
  long status = 0;
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
  transfer.response.status = static_cast<int>(status);
  return std::move(transfer.response);
}

}  // namespace kelpo::net
