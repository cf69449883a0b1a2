#include "core/util/ConstantesKelpo.h"
#include "core/util/Util.h"
#include "core/util/funcoesValidacao.h"
#include "platform/net/HttpServer.h"

#include <gtest/gtest.h>
#include <QObject>
#include <QTcpServer>

namespace kelpo::core {
namespace {

TEST(UrlExists, AnswersTrueOnlyFor200And302) {
  net::HttpServerOptions options;
  options.bindAddress = QStringLiteral("127.0.0.1");
  net::HttpServer server(options);
  QByteArray agent;
  server.route("GET", "/ok", [&agent](const net::HttpServerRequest& r) {
    agent = r.header("User-Agent");
    return net::HttpServerResponse::text(200, "ok");
  });
  server.route("GET", "/moved", [](const net::HttpServerRequest&) {
    auto response = net::HttpServerResponse::text(302, "");
    response.headers.append(qMakePair(QByteArray("Location"), QByteArray("/ok")));
    return response;
  });
  server.route("GET", "/error",
               [](const net::HttpServerRequest&) { return net::HttpServerResponse::text(500, "falha"); });
  server.start();
  const QString base = QStringLiteral("http://127.0.0.1:%1").arg(server.port());

  EXPECT_TRUE(urlExists(base + "/ok"));
  EXPECT_EQ(agent, "InetURL:/1.0");
  EXPECT_TRUE(validarURL(base + "/moved"));
  EXPECT_FALSE(urlExists(base + "/missing"));  // 404
  EXPECT_FALSE(urlExists(base + "/error"));
  EXPECT_FALSE(validarURL(QStringLiteral("not an address")));

  // A port nobody listens on.
  QTcpServer probe;
  ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
  const quint16 closed = probe.serverPort();
  probe.close();
  EXPECT_FALSE(urlExists(QStringLiteral("http://127.0.0.1:%1/").arg(closed), 2'000));
  server.stop(1'000);
}

TEST(KelpoSoftware, SetUrlWikiBindsTheFormHelpToThePage) {
  qputenv("KELPO_URL_AJUDA", "https://ajuda.example/");
  QObject form;
  TKelpoSoftware::SetURLWiki(&form, QStringLiteral("manual_usuario:fp:fp_estagiarios"));
  EXPECT_EQ(form.property("helpType").toString(), "keyword");
  EXPECT_EQ(form.property("helpKeyword").toString(),
            "https://ajuda.example/doku.php?id=manual_usuario:fp:fp_estagiarios");
  qunsetenv("KELPO_URL_AJUDA");
}

}  // namespace
}  // namespace kelpo::core
