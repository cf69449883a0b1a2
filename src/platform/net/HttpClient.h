// HTTP(S) client on libcurl. Any answer the server gives, whatever its status,
// comes back as an HttpResponse; only a failure to get an answer (refused,
// unreachable, TLS, time-out) raises EHttpError.
#pragma once

#include "platform/rtl/Exception.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace kelpo::net {

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

struct HttpRequest {
  QByteArray method = "GET";
  QString url;
  HttpHeaders headers;
  QByteArray body;
  int connectTimeoutMs = 10'000;
  int totalTimeoutMs = 60'000;
  QString caFile;            // PEM bundle the server certificate is checked against; empty: the system's
  QByteArray clientPfx;      // client certificate and key (PKCS#12) in memory; empty: none
  QString clientPfxPassword;
  long long maxResponseBytes = 0;  // 0: no limit
  QString proxyHost;               // HTTP proxy to go through; empty: none (environment settings are ignored)
  int proxyPort = 8888;
  QString proxyUser;               // proxy credentials (basic); empty: none
  QString proxyPassword;
};

struct HttpResponse {
  int status = 0;
  QByteArray reason;
  HttpHeaders headers;
  QByteArray body;
  QByteArray header(const QByteArray& name) const;  // first of that name, ignoring case; empty when absent
};

class EHttpError : public rtl::Exception {
 public:
  enum class Kind { Connect, Timeout, Tls, TooLarge, Other };
  EHttpError(QString message, Kind kind) : Exception(std::move(message)), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

HttpResponse HttpSend(const HttpRequest& request);

}  // namespace kelpo::net
