#include "platform/net/HttpServer.h"

#include <microhttpd.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <unistd.h>

#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>
#include <QUrl>
#include <atomic>
#include <cstring>
#include <optional>

namespace kelpo::net {

QByteArray HttpServerRequest::header(const QByteArray& name) const {
  for (const auto& [key, value] : headers)
    if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
  return {};
}

QString HttpServerRequest::queryValue(const QString& name) const {
  for (const auto& [key, value] : query)
    if (key == name) return value;
  return {};
}

HttpServerResponse HttpServerResponse::text(int status, const QString& text, const QByteArray& contentType) {
  return {status, {{"Content-Type", contentType}}, text.toUtf8()};
}

HttpServerResponse HttpServerResponse::binary(const QByteArray& data, const QByteArray& contentType,
                                              const QString& fileName) {
  HttpServerResponse r{200, {{"Content-Type", contentType}}, data};
  if (!fileName.isEmpty())
    r.headers.append(
        {"Content-Disposition", "attachment; filename*=UTF-8''" + fileName.toUtf8().toPercentEncoding()});
  return r;
}

namespace {

struct Route {
  QByteArray method;
  QString path;
  bool prefix = false;
  HttpHandler handler;
};

// One request's state, shared by the poll thread and the worker that runs
// its handler.
struct Exchange {
  HttpServerRequest request;
  long long bodyLimit = 0;
  bool tooLarge = false;
  bool dispatched = false;
  bool counted = false;    // counted in the server's suspended requests
  bool abandoned = false;  // the server stopped before the handler finished
  MHD_Connection* connection = nullptr;
  std::optional<HttpServerResponse> response;
};

QByteArray lineSafe(const QByteArray& v) {
  QByteArray out = v;
  out.replace('\r', ' ').replace('\n', ' ');
  return out;
}

MHD_Result queue(MHD_Connection* c, const HttpServerResponse& r) {
  MHD_Response* response = MHD_create_response_from_buffer(
      static_cast<size_t>(r.body.size()), const_cast<char*>(r.body.constData()), MHD_RESPMEM_MUST_COPY);
  if (!response) return MHD_NO;
  for (const auto& [name, value] : r.headers) {
    if (name.isEmpty() || name.contains(':') || name.contains('\r') || name.contains('\n')) continue;
    MHD_add_response_header(response, lineSafe(name).constData(), lineSafe(value).constData());
  }
  const MHD_Result rc = MHD_queue_response(c, static_cast<unsigned>(r.status), response);
  MHD_destroy_response(response);
  return rc;
}

MHD_Result collectHeader(void* cls, MHD_ValueKind, const char* key, const char* value) {
  static_cast<HttpHeaders*>(cls)->append({QByteArray(key), QByteArray(value ? value : "")});
  return MHD_YES;
}

MHD_Result collectQuery(void* cls, MHD_ValueKind, const char* key, const char* value) {
  // Escapes are kept by the no-op unescaper below; decode them here, "+" as a blank.
  const auto decode = [](const char* s) {
    QByteArray b(s ? s : "");
    b.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(b));
  };
  static_cast<QList<QPair<QString, QString>>*>(cls)->append({decode(key), decode(value)});
  return MHD_YES;
}

size_t keepEscapes(void*, MHD_Connection*, char* s) {
  return strlen(s);
}

QString remoteAddressOf(MHD_Connection* c) {
  const MHD_ConnectionInfo* info = MHD_get_connection_info(c, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
  if (!info || !info->client_addr) return {};
  char text[INET6_ADDRSTRLEN] = {};
  const sockaddr* a = info->client_addr;
  if (a->sa_family == AF_INET)
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(a)->sin_addr, text, sizeof text);
  else if (a->sa_family == AF_INET6) {
    const in6_addr& v6 = reinterpret_cast<const sockaddr_in6*>(a)->sin6_addr;
    // An IPv4 client of a dual-stack socket reads as its IPv4 address.
    if (IN6_IS_ADDR_V4MAPPED(&v6))
      inet_ntop(AF_INET, &v6.s6_addr[12], text, sizeof text);
    else
      inet_ntop(AF_INET6, &v6, text, sizeof text);
  }
  return QString::fromLatin1(text);
}

}  // namespace

struct HttpServer::Impl {
  HttpServerOptions options;
  QList<Route> routes;
  HttpHandler fallback;
  MHD_Daemon* daemon = nullptr;
  quint16 port = 0;
  QThreadPool workers;
  // Requests whose handler is under way, their connections suspended.
  QMutex pendingLock;
  QList<std::shared_ptr<Exchange>> pending;
  std::atomic<int> suspended{0};  // suspended and not yet answered

  const HttpHandler& handlerFor(const HttpServerRequest& r) const {
    const Route* best = nullptr;
    for (const Route& route : routes) {
      if (route.method != "*" && route.method.compare(r.method, Qt::CaseInsensitive) != 0) continue;
      if (!route.prefix) {
        if (route.path == r.path) return route.handler;
        continue;
      }
      if (r.path.startsWith(route.path) && (!best || route.path.size() > best->path.size())) best = &route;
    }
    return best ? best->handler : fallback;
  }

  void dispatch(MHD_Connection* connection, const std::shared_ptr<Exchange>& x) {
    x->dispatched = true;
    x->connection = connection;
    {
      QMutexLocker lock(&pendingLock);
      pending.append(x);
      x->counted = true;
      ++suspended;
      MHD_suspend_connection(connection);
    }
    workers.start([this, connection, x] {
      HttpServerResponse response;
      try {
        response = handlerFor(x->request)(x->request);
      } catch (const std::exception& e) {
        response = HttpServerResponse::text(500, QStringLiteral("Internal server error"));
        qWarning("HTTP handler for %s failed: %s", x->request.rawPath.constData(), e.what());
      } catch (...) {
        response = HttpServerResponse::text(500, QStringLiteral("Internal server error"));
      }
      QMutexLocker lock(&pendingLock);
      if (x->abandoned) return;
      x->response = std::move(response);
      pending.removeOne(x);
      MHD_resume_connection(connection);
    });
  }

  // Answers the requests whose handlers outlived the grace period, so that no
  // connection is left suspended when the daemon stops.
  void abandonPending() {
    {
      QMutexLocker lock(&pendingLock);
      for (const auto& x : pending) {
        x->abandoned = true;
        x->response = HttpServerResponse::text(503, QStringLiteral("Server stopping"));
        MHD_resume_connection(x->connection);
      }
      pending.clear();
    }
    for (int i = 0; i < 400 && suspended.load() > 0; ++i) QThread::msleep(5);
  }

  static MHD_Result onRequest(void* cls, MHD_Connection* connection, const char* url, const char* method,
                              const char*, const char* upload, size_t* uploadSize, void** state) {
    auto* self = static_cast<Impl*>(cls);
    auto* held = static_cast<std::shared_ptr<Exchange>*>(*state);
    if (!held) {
      held = new std::shared_ptr<Exchange>(std::make_shared<Exchange>());
      *state = held;
      Exchange* x = held->get();
      x->bodyLimit = self->options.maxBodyBytes;
      const char* length =
          MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
      if (length &&
          MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_TRANSFER_ENCODING)) {
        // Two framings of one body: a peer that reads the other one sees a request smuggled in
        // this one's body. Refuse it, and close so that nothing after it is read as a request.
        x->tooLarge = true;
        HttpServerResponse refused = HttpServerResponse::text(
            400, QStringLiteral("Content-Length e Transfer-Encoding na mesma requisição"));
        refused.headers.append(qMakePair(QByteArray("Connection"), QByteArray("close")));
        return queue(connection, refused);
      }
      if (length && QByteArray(length).toLongLong() > x->bodyLimit) {
        x->tooLarge = true;
        return queue(connection, HttpServerResponse::text(413, QStringLiteral("Request too large")));
      }
      return MHD_YES;
    }
    const std::shared_ptr<Exchange>& x = *held;
    if (*uploadSize > 0) {
      if (!x->tooLarge && x->request.body.size() + static_cast<long long>(*uploadSize) > x->bodyLimit) {
        x->tooLarge = true;
        x->request.body.clear();
        // Answer at once; the connection closes after the answer.
        if (queue(connection, HttpServerResponse::text(413, QStringLiteral("Request too large"))) ==
            MHD_YES) {
          *uploadSize = 0;
          return MHD_YES;
        }
      }
      if (!x->tooLarge) x->request.body.append(upload, static_cast<qsizetype>(*uploadSize));
      *uploadSize = 0;
      return MHD_YES;
    }
    if (x->tooLarge)
      return queue(connection, HttpServerResponse::text(413, QStringLiteral("Request too large")));
    if (x->response) {
      self->uncount(*x);
      return queue(connection, *x->response);
    }
    if (x->dispatched) return MHD_YES;

    HttpServerRequest& r = x->request;
    r.method = method;
    r.rawPath = url;
    r.path = QString::fromUtf8(QByteArray::fromPercentEncoding(r.rawPath));
    r.remoteAddress = remoteAddressOf(connection);
    MHD_get_connection_values(connection, MHD_HEADER_KIND, &collectHeader, &r.headers);
    MHD_get_connection_values(connection, MHD_GET_ARGUMENT_KIND, &collectQuery, &r.query);
    self->dispatch(connection, x);
    return MHD_YES;
  }

  void uncount(Exchange& x) {
    if (!x.counted) return;
    x.counted = false;
    --suspended;
  }

  static void onCompleted(void* cls, MHD_Connection*, void** state, MHD_RequestTerminationCode) {
    auto* held = static_cast<std::shared_ptr<Exchange>*>(*state);
    if (!held) return;
    static_cast<Impl*>(cls)->uncount(**held);
    // A worker may still hold the exchange when the server closes under it.
    delete held;
    *state = nullptr;
  }
};

HttpServer::HttpServer(HttpServerOptions options) : d_(std::make_unique<Impl>()) {
  d_->options = options;
  d_->workers.setMaxThreadCount(qMax(1, options.workerThreads));
  d_->workers.setExpiryTimeout(-1);
  d_->fallback = [](const HttpServerRequest&) {
    return HttpServerResponse::text(404, QStringLiteral("Not found"));
  };
}

HttpServer::~HttpServer() {
  stop(0);
}

void HttpServer::route(const QByteArray& method, const QString& path, HttpHandler handler) {
  d_->routes.append({method, path, false, std::move(handler)});
}

void HttpServer::routePrefix(const QByteArray& method, const QString& prefix, HttpHandler handler) {
  d_->routes.append({method, prefix, true, std::move(handler)});
}

void HttpServer::setFallback(HttpHandler handler) {
  d_->fallback = std::move(handler);
}

void HttpServer::start() {
  if (d_->daemon) return;
  const HttpServerOptions& o = d_->options;
  sockaddr_in6 any6{};
  sockaddr_in any4{};
  sockaddr* bindTo = nullptr;
  unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME | MHD_USE_ITC |
                   MHD_USE_TURBO;
  if (!o.bindAddress.isEmpty()) {
    const QByteArray host = o.bindAddress.toLatin1();
    if (inet_pton(AF_INET, host.constData(), &any4.sin_addr) == 1) {
      any4.sin_family = AF_INET;
      any4.sin_port = htons(o.port);
      bindTo = reinterpret_cast<sockaddr*>(&any4);
    } else if (inet_pton(AF_INET6, host.constData(), &any6.sin6_addr) == 1) {
      any6.sin6_family = AF_INET6;
      any6.sin6_port = htons(o.port);
      bindTo = reinterpret_cast<sockaddr*>(&any6);
      flags |= MHD_USE_IPv6;
    } else {
      throw EHttpServerError(QStringLiteral("Invalid address to listen on: \"%1\"").arg(o.bindAddress));
    }
  } else {
    flags |= MHD_USE_DUAL_STACK;
  }
  const unsigned pollThreads =
      static_cast<unsigned>(o.pollThreads > 0 ? o.pollThreads : qMax(1, QThread::idealThreadCount()));

  QList<MHD_OptionItem> items = {
      {MHD_OPTION_THREAD_POOL_SIZE, static_cast<intptr_t>(pollThreads), nullptr},
      {MHD_OPTION_CONNECTION_LIMIT, static_cast<intptr_t>(o.connectionLimit), nullptr},
      {MHD_OPTION_PER_IP_CONNECTION_LIMIT, static_cast<intptr_t>(qMax(0, o.connectionsPerClient)), nullptr},
      {MHD_OPTION_CONNECTION_TIMEOUT, static_cast<intptr_t>(o.idleTimeoutSeconds), nullptr},
      {MHD_OPTION_LISTEN_BACKLOG_SIZE, 4096, nullptr},
      {MHD_OPTION_NOTIFY_COMPLETED, reinterpret_cast<intptr_t>(&Impl::onCompleted), d_.get()},
      {MHD_OPTION_UNESCAPE_CALLBACK, reinterpret_cast<intptr_t>(&keepEscapes), nullptr},
  };
  if (bindTo) items.append({MHD_OPTION_SOCK_ADDR, 0, bindTo});
  items.append({MHD_OPTION_END, 0, nullptr});

  d_->daemon = MHD_start_daemon(flags, o.port, nullptr, nullptr, &Impl::onRequest, d_.get(), MHD_OPTION_ARRAY,
                                items.data(), MHD_OPTION_END);
  if (!d_->daemon && (flags & MHD_USE_DUAL_STACK))  // a machine without IPv6
    d_->daemon = MHD_start_daemon(flags & ~MHD_USE_DUAL_STACK, o.port, nullptr, nullptr, &Impl::onRequest,
                                  d_.get(), MHD_OPTION_ARRAY, items.data(), MHD_OPTION_END);
  if (!d_->daemon)
    throw EHttpServerError(QStringLiteral("Cannot listen on %1:%2")
                               .arg(o.bindAddress.isEmpty() ? "*" : o.bindAddress)
                               .arg(o.port));
  const MHD_DaemonInfo* info = MHD_get_daemon_info(d_->daemon, MHD_DAEMON_INFO_BIND_PORT);
  d_->port = info ? info->port : o.port;
}

quint16 HttpServer::port() const {
  return d_->port;
}

bool HttpServer::isRunning() const {
  return d_->daemon != nullptr;
}

void HttpServer::stop(int graceMs) {
  if (!d_->daemon) return;
  const MHD_socket listener = MHD_quiesce_daemon(d_->daemon);
  if (listener != MHD_INVALID_SOCKET) ::close(listener);
  d_->workers.waitForDone(graceMs);
  d_->abandonPending();
  MHD_stop_daemon(d_->daemon);
  d_->daemon = nullptr;
  // Handlers still running past the grace period finish against requests
  // whose connections are gone; their answers are dropped.
  d_->workers.waitForDone();
}

}  // namespace kelpo::net
