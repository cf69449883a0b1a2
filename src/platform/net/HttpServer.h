// The web API's HTTP server on libmicrohttpd. Poll threads (epoll) hold the
// connections and read requests without blocking; once a request is whole,
// its handler runs on a worker thread of a separate pool, so a slow client
// never ties up a worker and a slow handler never stalls other connections.
#pragma once

#include "platform/net/HttpClient.h"
#include "platform/rtl/Exception.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

namespace kelpo::net {

struct HttpServerRequest {
  QByteArray method;
  QByteArray rawPath;                    // as sent, percent escapes kept
  QString path;                          // percent escapes decoded (UTF-8)
  QList<QPair<QString, QString>> query;  // decoded
  HttpHeaders headers;
  QByteArray body;
  QString remoteAddress;

  QByteArray header(const QByteArray& name) const;  // first of that name, ignoring case; empty when absent
  QString queryValue(const QString& name) const;
};

// The reason phrase sent is the standard one of the status.
struct HttpServerResponse {
  int status = 200;
  HttpHeaders headers;
  QByteArray body;

  static HttpServerResponse text(int status, const QString& text,
                                 const QByteArray& contentType = "text/plain; charset=utf-8");
  static HttpServerResponse binary(const QByteArray& data, const QByteArray& contentType,
                                   const QString& fileName = {});
};

using HttpHandler = std::function<HttpServerResponse(const HttpServerRequest&)>;

struct HttpServerOptions {
  QString bindAddress;  // empty: every interface
  quint16 port = 0;     // 0: a free port, read back with port()
  int pollThreads = 0;  // 0: one per processor
  int workerThreads = 32;
  int connectionLimit = 10'000;
  // Connections one client address may hold at once; past it the server refuses new ones from
  // that address, so one client cannot take every slot. 0: no limit of its own.
  int connectionsPerClient = 64;
  int idleTimeoutSeconds = 60;          // a connection silent this long (mid-request included) is closed
  long long maxBodyBytes = 32LL << 20;  // larger requests get 413
};

class EHttpServerError : public rtl::Exception {
 public:
  using Exception::Exception;
};

class HttpServer {
 public:
  explicit HttpServer(HttpServerOptions options = {});
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Routes are set before start. Method "*" matches any method; an exact
  // path wins over a prefix, a longer prefix over a shorter one, and a
  // request nothing matches goes to the fallback (404 unless set).
  void route(const QByteArray& method, const QString& path, HttpHandler handler);
  void routePrefix(const QByteArray& method, const QString& prefix, HttpHandler handler);
  void setFallback(HttpHandler handler);

  void start();  // EHttpServerError when it cannot listen
  quint16 port() const;
  bool isRunning() const;

  // Stops accepting, lets the handlers under way finish (up to graceMs),
  // then closes every connection.
  void stop(int graceMs = 10'000);

  struct Impl;

 private:
  std::unique_ptr<Impl> d_;
};

}  // namespace kelpo::net
