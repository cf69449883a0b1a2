#include "core/util/FuncoesControles.h"

#include "platform/net/HttpServer.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

TEST(FuncoesControles, MaskDigitsAndZeroPadding) {
  EXPECT_EQ(lengthMask(QStringLiteral("000\\.000\\.000\\-00;0;_")), 11);
  EXPECT_EQ(lengthMask(QStringLiteral("99999-999")), 8);
  struct Caso {
    QString texto;
    int tamanho;
    QString esperado;
  };
  for (const Caso& c : {Caso{"42", 5, "00042"}, Caso{"0", 5, "0"}, Caso{"ab", 5, "ab"}, Caso{"-3", 4, "-3"},
                        Caso{"123456", 4, "123456"}})
    EXPECT_EQ(completarComZeros(c.texto, c.tamanho), c.esperado) << c.texto.toStdString();
}

TEST(FuncoesControles, UrlExistsOnlyForAnAnswerOf200Or302) {
  net::HttpServer servidor(net::HttpServerOptions{.bindAddress = QStringLiteral("127.0.0.1")});
  QByteArray agente;
  servidor.route("GET", QStringLiteral("/ok"), [&](const net::HttpServerRequest& r) {
    agente = r.header("User-Agent");
    return net::HttpServerResponse::text(200, QStringLiteral("ok"));
  });
  servidor.route("GET", QStringLiteral("/erro"), [](const net::HttpServerRequest&) {
    return net::HttpServerResponse::text(500, QStringLiteral("x"));
  });
  servidor.start();
  const QString base = QStringLiteral("http://127.0.0.1:%1").arg(servidor.port());
  EXPECT_TRUE(urlExists(base + QStringLiteral("/ok")));
  EXPECT_EQ(agente, QByteArray("InetURL:/1.0"));
  EXPECT_FALSE(urlExists(base + QStringLiteral("/erro")));
  EXPECT_FALSE(urlExists(base + QStringLiteral("/nada")));
  servidor.stop(1000);
  EXPECT_FALSE(urlExists(QStringLiteral("http://127.0.0.1:1/")));
  EXPECT_FALSE(urlExists(QStringLiteral("nada")));
}

}  // namespace
}  // namespace kelpo::core
