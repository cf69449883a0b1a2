#include "platform/net/HttpClient.h"

#include "fixtures/TestPki.h"
#include "fixtures/TlsTestServer.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <memory>
#include <thread>

using namespace kelpo::net;
using kelpo::test::sharedPki;
using kelpo::test::TlsTestServer;

namespace {

class HttpClientTest : public ::testing::Test {
 protected:
  static std::unique_ptr<TlsTestServer> server(bool demandClientCertificate) {
    return std::make_unique<TlsTestServer>(sharedPki().path("server.crt"), sharedPki().path("server.key"),
                                           demandClientCertificate ? sharedPki().caFile() : QString());
  }

  static HttpRequest request(const QString& url) {
    HttpRequest r;
    r.url = url;
    r.caFile = sharedPki().caFile();
    r.clientPfx = sharedPki().file("employer.pfx");
    r.clientPfxPassword = "segredo";
    return r;
  }

  static EHttpError::Kind failure(const HttpRequest& r, QString* message = nullptr) {
    try {
      HttpSend(r);
    } catch (const EHttpError& e) {
      if (message) *message = e.Message();
      return e.kind();
    }
    ADD_FAILURE() << "the request was expected to fail";
    return EHttpError::Kind::Other;
  }
};

TEST_F(HttpClientTest, ClientCertificateFromMemoryOpensTheServerThatDemandsIt) {
  auto s = server(true);
  HttpRequest r = request(s->url("/lote"));
  r.method = "POST";
  r.headers = {{"Content-Type", "text/xml; charset=utf-8"}, {"SOAPAction", "\"envio\""}};
  r.body = "<lote>çã</lote>";
  const HttpResponse answer = HttpSend(r);
  EXPECT_EQ(answer.status, 201);
  EXPECT_EQ(answer.reason, "Created Here");
  EXPECT_EQ(answer.header("x-TEST"), "one");
  EXPECT_EQ(answer.header("absent"), "");
  EXPECT_TRUE(answer.body.contains("CN=EMPRESA TESTE LTDA:12345678000195")) << answer.body.constData();
  EXPECT_TRUE(answer.body.contains("method=POST"));
  EXPECT_TRUE(answer.body.endsWith("body=<lote>çã</lote>"));

  r.method = "PUT";
  EXPECT_TRUE(HttpSend(r).body.contains("method=PUT"));

  // PFX files exported with the older ciphers open too.
  r.clientPfx = sharedPki().file("employer-legacy.pfx");
  EXPECT_EQ(HttpSend(r).status, 201);
}

TEST_F(HttpClientTest, TlsFailuresAreReportedAsSuch) {
  auto s = server(true);
  QString message;

  HttpRequest noCertificate = request(s->url());
  noCertificate.clientPfx.clear();
  EXPECT_EQ(failure(noCertificate, &message), EHttpError::Kind::Tls) << message.toStdString();
  EXPECT_TRUE(message.contains(s->url())) << message.toStdString();

  HttpRequest wrongPassword = request(s->url());
  wrongPassword.clientPfxPassword = "errada";
  EXPECT_EQ(failure(wrongPassword, &message), EHttpError::Kind::Tls) << message.toStdString();
  EXPECT_TRUE(message.contains("Invalid certificate password")) << message.toStdString();

  // The system's trust store does not know the test authority.
  HttpRequest unknownServer = request(s->url());
  unknownServer.caFile.clear();
  EXPECT_EQ(failure(unknownServer, &message), EHttpError::Kind::Tls) << message.toStdString();
}

TEST_F(HttpClientTest, AServerThatNeverAnswersTimesOutWithinTheLimit) {
  kelpo::test::ListeningSocket silent;
  HttpRequest r = request(QStringLiteral("https://localhost:%1/").arg(silent.port()));
  r.totalTimeoutMs = 700;
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(failure(r), EHttpError::Kind::Timeout);
  EXPECT_LT(clock.elapsed(), 3000);
}

TEST_F(HttpClientTest, RefusedConnectionOversizedAnswerAndUnsafeInput) {
  int closedPort;
  {
    kelpo::test::ListeningSocket probe;
    closedPort = probe.port();
  }
  EXPECT_EQ(failure(request(QStringLiteral("https://localhost:%1/").arg(closedPort))),
            EHttpError::Kind::Connect);

  auto s = server(false);
  HttpRequest big = request(s->url("/big"));
  big.maxResponseBytes = 10'000;
  EXPECT_EQ(failure(big), EHttpError::Kind::TooLarge);
  big.maxResponseBytes = 200'000;
  EXPECT_EQ(HttpSend(big).body.size(), 100'000);

  // A header value cannot smuggle a second header, nor a URL a second line.
  HttpRequest injected = request(s->url());
  injected.headers = {{"X-Name", "a\r\nX-Evil: 1"}};
  EXPECT_EQ(failure(injected), EHttpError::Kind::Other);
  EXPECT_EQ(failure(request(s->url("/a\r\nX-Evil: 1"))), EHttpError::Kind::Other);
  EXPECT_EQ(failure(request("file:///etc/passwd")), EHttpError::Kind::Other);
}

// Goes through a proxy when one is named: the proxy receives the absolute
// address and the credentials.
TEST_F(HttpClientTest, GoesThroughTheNamedProxy) {
  kelpo::test::ListeningSocket proxy;
  QByteArray received;
  std::thread stub([&] {
    const int fd = ::accept(proxy.fd(), nullptr, nullptr);
    char buf[4096];
    while (!received.contains("\r\n\r\n")) {
      const ssize_t n = ::read(fd, buf, sizeof buf);
      if (n <= 0) break;
      received.append(buf, n);
    }
    const QByteArray answer = "HTTP/1.1 200 OK\r\nContent-Length: 7\r\nConnection: close\r\n\r\nproxied";
    (void)::write(fd, answer.constData(), answer.size());
    ::close(fd);
  });
  HttpRequest r;
  r.url = "http://servidor.invalid:8080/datasnap/rest/comum/%22IsAlive%22/";
  r.proxyHost = "127.0.0.1";
  r.proxyPort = proxy.port();
  r.proxyUser = "usuario";
  r.proxyPassword = "senha";
  const HttpResponse answer = HttpSend(r);
  stub.join();
  EXPECT_EQ(answer.body, "proxied");
  EXPECT_TRUE(
      received.startsWith("GET http://servidor.invalid:8080/datasnap/rest/comum/%22IsAlive%22/ HTTP/1.1\r\n"))
      << received.constData();
  EXPECT_TRUE(
      received.contains("Proxy-Authorization: Basic " + QByteArray("usuario:senha").toBase64() + "\r\n"));
}

}  // namespace
