#include "platform/net/HttpServer.h"

#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QThread>
#include <thread>

using namespace kelpo::net;

namespace {

HttpServerOptions loopback() {
  HttpServerOptions o;
  o.bindAddress = "127.0.0.1";
  o.pollThreads = 2;
  o.workerThreads = 2;
  return o;
}

HttpResponse call(const HttpServer& server, const QByteArray& method, const QString& path,
                  const QByteArray& body = {}, const HttpHeaders& headers = {}) {
  HttpRequest r;
  r.method = method;
  r.url = QStringLiteral("http://127.0.0.1:%1%2").arg(server.port()).arg(path);
  r.body = body;
  r.headers = headers;
  r.totalTimeoutMs = 10'000;
  return HttpSend(r);
}

// Whatever the server answers on a raw connection, up to its close or the time limit.
QByteArray rawExchange(quint16 port, const QByteArray& request, int waitMs = 5000) {
  QTcpSocket s;
  s.connectToHost("127.0.0.1", port);
  if (!s.waitForConnected(2000)) return "no connection";
  s.write(request);
  s.waitForBytesWritten(2000);
  QByteArray answer;
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < waitMs && s.state() == QAbstractSocket::ConnectedState) {
    if (s.waitForReadyRead(100)) answer += s.readAll();
    if (answer.contains("\r\n\r\n") && answer.startsWith("HTTP/1.1 413")) break;
  }
  return answer + s.readAll();
}

QByteArray allBytes() {
  QByteArray b;
  for (int i = 0; i < 256; ++i) b += static_cast<char>(i);
  return b;
}

void addRoutes(HttpServer& server) {
  server.route("POST", "/app/rest/comum/\"Echo\"", [](const HttpServerRequest& r) {
    QJsonObject o;
    o["method"] = QString::fromLatin1(r.method);
    o["rawPath"] = QString::fromLatin1(r.rawPath);
    o["body"] = QJsonDocument::fromJson(r.body).object();
    o["token"] = QString::fromLatin1(r.header("x-token"));
    o["remote"] = r.remoteAddress;
    o["q"] = r.queryValue("q");
    HttpServerResponse answer =
        HttpServerResponse::text(201, QJsonDocument(o).toJson(QJsonDocument::Compact), "application/json");
    answer.headers.append(qMakePair(QByteArray("Access-Control-Allow-Origin"), QByteArray("*")));
    answer.headers.append(qMakePair(QByteArray("X-Bad"), QByteArray("a\r\nSet-Cookie: x=1")));
    return answer;
  });
  server.routePrefix("GET", "/files/", [](const HttpServerRequest& r) {
    return HttpServerResponse::binary(allBytes(), "application/pdf", r.path.mid(7));
  });
  server.routePrefix("*", "/files/special/",
                     [](const HttpServerRequest&) { return HttpServerResponse::text(200, "special"); });
  server.route("GET", "/boom",
               [](const HttpServerRequest&) -> HttpServerResponse { throw std::runtime_error("boom"); });
}

TEST(HttpServerTest, RoutesJsonPostBinaryAnswerAndUnknownPaths) {
  HttpServer server(loopback());
  addRoutes(server);
  server.start();
  ASSERT_NE(server.port(), 0);

  HttpResponse r =
      call(server, "POST", "/app/rest/comum/%22Echo%22?q=a%20b+c%C3%A7", R"({"_parameters":[1,"dois"]})",
           {{"Content-Type", "application/json"}, {"X-Token", "abc"}});
  EXPECT_EQ(r.status, 201);
  EXPECT_EQ(r.reason, "Created");
  EXPECT_EQ(r.header("content-type"), "application/json");
  EXPECT_EQ(r.header("Access-Control-Allow-Origin"), "*");
  EXPECT_EQ(r.header("Set-Cookie"), "");
  const QJsonObject o = QJsonDocument::fromJson(r.body).object();
  EXPECT_EQ(o["method"].toString(), "POST");
  EXPECT_EQ(o["rawPath"].toString(), "/app/rest/comum/%22Echo%22");
  EXPECT_EQ(o["body"].toObject()["_parameters"].toArray().at(1).toString(), "dois");
  EXPECT_EQ(o["token"].toString(), "abc");
  EXPECT_EQ(o["remote"].toString(), "127.0.0.1");
  EXPECT_EQ(o["q"].toString(), "a b cç");

  r = call(server, "GET", "/files/recibo%20f%C3%A9rias.pdf");
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, allBytes());
  EXPECT_EQ(r.header("Content-Type"), "application/pdf");
  EXPECT_EQ(r.header("Content-Disposition"), "attachment; filename*=UTF-8''recibo%20f%C3%A9rias.pdf");
  EXPECT_EQ(call(server, "DELETE", "/files/special/x").body, "special");  // longer prefix, any method

  for (const auto& [method, path] : {std::pair<QByteArray, QString>{"GET", "/nowhere"},
                                     {"GET", "/app/rest/comum/%22Echo%22"},  // route is POST only
                                     {"POST", "/files/x"}}) {
    SCOPED_TRACE(path.toStdString());
    EXPECT_EQ(call(server, method, path).status, 404);
  }
  EXPECT_EQ(call(server, "GET", "/boom").status, 500);

  // On every interface, an IPv4 client still reads as IPv4.
  HttpServerOptions everywhere = loopback();
  everywhere.bindAddress.clear();
  HttpServer dual(everywhere);
  addRoutes(dual);
  dual.start();
  r = call(dual, "POST", "/app/rest/comum/%22Echo%22", "{}");
  EXPECT_EQ(QJsonDocument::fromJson(r.body).object()["remote"].toString(), "127.0.0.1");
}

TEST(HttpServerTest, OversizedRequestsGet413) {
  HttpServerOptions o = loopback();
  o.maxBodyBytes = 1000;
  HttpServer server(o);
  addRoutes(server);
  server.start();

  EXPECT_EQ(call(server, "POST", "/app/rest/comum/%22Echo%22", QByteArray(1001, 'x')).status, 413);
  EXPECT_EQ(call(server, "POST", "/app/rest/comum/%22Echo%22", QByteArray(1000, 'x')).status, 201);

  // Without a length the body is counted as it arrives.
  const QByteArray chunked =
      "POST /app/rest/comum/%22Echo%22 HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n"
      "7d0\r\n" +
      QByteArray(2000, 'y') + "\r\n0\r\n\r\n";
  EXPECT_TRUE(rawExchange(server.port(), chunked).startsWith("HTTP/1.1 413"))
      << rawExchange(server.port(), chunked).constData();
}

// A body framed both by length and by chunks: whichever framing a proxy in front reads, the other
// would find a second request hidden in the body. Refused, and nothing after it is served.
TEST(HttpServerTest, RequestWithTwoFramingsIsRefusedAndClosed) {
  HttpServer server(loopback());
  addRoutes(server);
  server.start();
  const QByteArray smuggling =
      "POST /app/rest/comum/%22Echo%22 HTTP/1.1\r\nHost: x\r\nContent-Length: 43\r\n"
      "Transfer-Encoding: chunked\r\n\r\n0\r\n\r\nGET /files/a.pdf HTTP/1.1\r\nHost: x\r\n\r\n";
  QElapsedTimer clock;
  clock.start();
  const QByteArray answer = rawExchange(server.port(), smuggling);
  EXPECT_TRUE(answer.startsWith("HTTP/1.1 400")) << answer.constData();
  EXPECT_EQ(answer.count("HTTP/1.1 "), 1) << answer.constData();
  EXPECT_LT(clock.elapsed(), 4000);  // closed by the server, not left open
}

// One address holding many idle connections takes only its share; another client is served.
TEST(HttpServerTest, OneClientCannotTakeEveryConnection) {
  HttpServerOptions o = loopback();
  o.connectionLimit = 12;
  o.connectionsPerClient = 4;
  HttpServer server(o);
  addRoutes(server);
  server.start();
  std::vector<std::unique_ptr<QTcpSocket>> hogs;
  for (int i = 0; i < 12; ++i) {
    auto s = std::make_unique<QTcpSocket>();
    s->connectToHost("127.0.0.1", server.port());
    ASSERT_TRUE(s->waitForConnected(2000));
    s->write("GET /files/a.pdf HTTP/1.1\r\nHost: x\r\n");
    s->waitForBytesWritten(1000);
    hogs.push_back(std::move(s));
  }
  QTcpSocket other;
  ASSERT_TRUE(other.bind(QHostAddress("127.0.0.2"), 0));
  other.connectToHost("127.0.0.1", server.port());
  ASSERT_TRUE(other.waitForConnected(2000));
  other.write("GET /files/a.pdf HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
  QByteArray answer;
  QElapsedTimer clock;
  clock.start();
  while (!answer.contains("\r\n\r\n") && clock.elapsed() < 3000)
    if (other.waitForReadyRead(100)) answer += other.readAll();
  EXPECT_TRUE(answer.startsWith("HTTP/1.1 200")) << answer.constData();
  int open = 0;
  for (auto& s : hogs) {
    s->waitForReadyRead(50);
    open += s->state() == QAbstractSocket::ConnectedState;
  }
  EXPECT_EQ(open, 4);
}

TEST(HttpServerTest, SlowClientHoldsNoWorkerAndIsDisconnected) {
  HttpServerOptions o = loopback();
  o.pollThreads = 1;
  o.workerThreads = 1;
  o.idleTimeoutSeconds = 1;
  HttpServer server(o);
  addRoutes(server);
  server.start();

  QTcpSocket slow;
  slow.connectToHost("127.0.0.1", server.port());
  ASSERT_TRUE(slow.waitForConnected(2000));
  slow.write("POST /app/rest/comum/%22Echo%22 HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\n{\"a\":");
  slow.waitForBytesWritten(1000);

  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(call(server, "GET", "/files/a.pdf").status, 200);
  EXPECT_LT(clock.elapsed(), 900);

  // Silent past the limit: the server drops it.
  clock.restart();
  while (slow.state() == QAbstractSocket::ConnectedState && clock.elapsed() < 5000)
    slow.waitForReadyRead(100);
  EXPECT_NE(slow.state(), QAbstractSocket::ConnectedState);
  EXPECT_FALSE(slow.readAll().startsWith("HTTP/1.1 2"));
}

TEST(HttpServerTest, StopLetsRunningHandlersFinish) {
  HttpServer server(loopback());
  server.route("GET", "/slow", [](const HttpServerRequest&) {
    QThread::msleep(400);
    return HttpServerResponse::text(200, "done");
  });
  server.start();
  const quint16 port = server.port();

  HttpResponse answer;
  std::thread client([&] { answer = call(server, "GET", "/slow"); });
  QThread::msleep(150);
  server.stop(5000);
  client.join();
  EXPECT_EQ(answer.status, 200);
  EXPECT_EQ(answer.body, "done");
  EXPECT_FALSE(server.isRunning());

  HttpRequest after;
  after.url = QStringLiteral("http://127.0.0.1:%1/slow").arg(port);
  EXPECT_THROW(HttpSend(after), EHttpError);
}

TEST(HttpServerTest, StopPastTheGraceDropsUnfinishedAnswers) {
  HttpServer server(loopback());
  server.route("GET", "/stuck", [](const HttpServerRequest&) {
    QThread::msleep(700);
    return HttpServerResponse::text(200, "late");
  });
  server.start();
  std::thread client([&] {
    try {
      EXPECT_EQ(call(server, "GET", "/stuck").status, 503);
    } catch (const EHttpError&) {  // or the connection closed first
    }
  });
  QThread::msleep(150);
  server.stop(100);
  client.join();
}

}  // namespace
