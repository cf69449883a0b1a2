#include "platform/db/Connection.h"
#include "platform/net/HttpServer.h"
#include "ui/shell/uConfiguracoesKelpo.h"

#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"

#include <gtest/gtest.h>
#include <atomic>

using namespace kelpo;
using namespace kelpo::ui::shell;

namespace {

class ConfiguracoesKelpo : public ::testing::Test {
 protected:
  void SetUp() override {
    c.Execute(
        u"create table hierarquias (codigo varchar(15), esquemaPrincipal varchar(60), eSocialUnificado "
        u"char(1));"
        "create table configuracoes (url_kelpobrenn varchar(200), url_kelpoesocial varchar(200),"
        " token_system varchar(100), esocial_ambiente char(1));"
        "insert into configuracoes values (' http://api ', ' http://portal ', ' tk ', '2')"_qs);
  }
  test::ScratchSchema schema;
  test::ScratchSchema principal;  // the unified eSocial's main schema
  db::Connection& c = schema.connection();
};

}  // namespace

TEST_F(ConfiguracoesKelpo, ReadFromTheMainSchemaOfTheUnifiedESocial) {
  TConfiguracoesKelpo cfg;
  cfg.carregar(c);
  EXPECT_EQ(cfg.UrlBrenn(), "http://api");
  EXPECT_EQ(cfg.UrlEsocial(), "http://portal");
  EXPECT_EQ(cfg.TokenSystem(), "tk");
  EXPECT_EQ(cfg.eSocialAmbiente(), "2");

  principal.connection().Execute(
      u"create table configuracoes (url_kelpobrenn varchar(200), url_kelpoesocial varchar(200),"
      " token_system varchar(100), esocial_ambiente char(1));"
      "insert into configuracoes values ('http://central', '', '', '1')"_qs);
  c.Execute(u"insert into hierarquias values ('01', :s, '1'), ('02', 'outro', '0')"_qs,
            {{u"s"_qs, principal.name()}});
  cfg.carregar(c);
  EXPECT_EQ(cfg.UrlBrenn(), "http://central");
  EXPECT_EQ(cfg.eSocialAmbiente(), "1");

  // a schema name is an identifier, never SQL
  c.Execute(
      u"update hierarquias set esquemaPrincipal = 'x; drop table configuracoes; --' where codigo = '01'"_qs);
  EXPECT_ANY_THROW(cfg.carregar(c));
  EXPECT_EQ(test::queryText(c, u"select count(*) from configuracoes"_qs), "1");

  c.Execute(u"delete from hierarquias; delete from configuracoes"_qs);
  cfg.carregar(c);
  EXPECT_EQ(cfg.UrlBrenn(), "");
}

TEST(StatusServicoESocial, DefaultsWithoutAnAddressAndThePeersAnswerOtherwise) {
  const TStatusServicoESocial padrao = consultarStatusServicoESocial(u"  "_qs, u"tk"_qs);
  EXPECT_EQ(padrao.Versao, "Sem versão...");
  EXPECT_EQ(padrao.ServicoSituacao, -1);
  EXPECT_EQ(padrao.UltExecData, "Sem informações...");

  std::atomic<int> pedidos = 0;
  QByteArray corpo;
  net::HttpServer servidor(
      net::HttpServerOptions{.bindAddress = u"127.0.0.1"_qs, .pollThreads = 1, .workerThreads = 1});
  servidor.setFallback([&](const net::HttpServerRequest& r) {
    ++pedidos;
    corpo = r.body;
    EXPECT_EQ(r.path, u"/Ulmec.dll/app/rest/esocial/\"ListarStatusServico\""_qs);
    return net::HttpServerResponse::text(200,
                                         uR"({"result":[{"result":{"api":{"versao":"5.2.0"},
          "status_servico":{"situacao":1,"msg":"Em execução","inicio":"2026-03-04T08:09:10"},
          "ultima_execucao":{"situacao":1,"msg":"ok","realizado":"ontem"},
          "proxima_execucao":null}}]})"_qs,
                                         "application/json");
  });
  servidor.start();
  const TStatusServicoESocial s =
      consultarStatusServicoESocial(QStringLiteral("http://127.0.0.1:%1").arg(servidor.port()), u"tk"_qs);
  EXPECT_EQ(pedidos, 1);
  EXPECT_TRUE(corpo.contains(R"("auth_token":"tk")"));
  EXPECT_TRUE(corpo.contains(R"("contexto":"DUZ_QJB_JIR")"));
  EXPECT_EQ(s.Versao, "5.2.0");
  EXPECT_EQ(s.ServicoSituacao, 1);
  EXPECT_EQ(s.ServicoMsg, "Em execução");
  EXPECT_EQ(s.ServicoData, "04/03/2026 08:09:10");
  EXPECT_EQ(s.UltExecMsg, "ok");
  EXPECT_EQ(s.UltExecData, "Sem informações...");  // not a date
  EXPECT_EQ(s.ProxExecSituacao, -1);               // null part keeps its defaults
  servidor.stop(0);

  // a dead peer gives the defaults
  EXPECT_EQ(
      consultarStatusServicoESocial(QStringLiteral("http://127.0.0.1:%1").arg(servidor.port()), u"tk"_qs)
          .Versao,
      "Sem versão...");
}
