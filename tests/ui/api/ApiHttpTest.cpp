// A business object served over real HTTP on loopback: each request runs on a
// worker thread of the server with a session of its own, and the answer is
// the rendered envelope with the status of the failure that ended it.
#include "core/base/uBrennExceptions.h"
#include "platform/net/HttpServer.h"
#include "ui/api/ApiAbstractBusiness.h"
#include "ui/api/ApiSessao.h"

#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

#include <future>

using namespace kelpo;
using namespace kelpo::ui::api;

namespace {

class TApiTesteEcoBusiness : public TApiAbstractBusiness {
 protected:
  void ExecValidation() override {
    TApiAbstractBusiness::ExecValidation();
    if (paramIsEmpty(u"nome"_qs)) addError(u"P01"_qs, u"Nome não informado"_qs);
  }
  void ExecMethod() override {
    addResult(u"nome"_qs, paramAsString(u"nome"_qs));
    addResult(u"usuario"_qs, TApiCommonsSessao::getUsuarioLogin());
  }
};

net::HttpServerResponse atender(const net::HttpServerRequest& pedido) {
  TApiSessao sessao;
  sessao.valores[u"usuario.login"_qs] = QString::fromUtf8(pedido.header("X-Login"));
  TApiSessaoScope escopo(sessao);
  TApiTesteEcoBusiness negocio;
  const TJson corpo = TJson::parse(pedido.body.toStdString());
  for (const auto& [nome, valor] : corpo.items())
    negocio.addParameter(QString::fromStdString(nome),
                         valor.is_string() ? rtl::Variant(QString::fromStdString(valor.get<std::string>()))
                                           : rtl::Variant(QString::fromStdString(valor.dump())));
  int status = 200;
  try {
    negocio.execute();
  } catch (const core::EBrennResponseException& e) {
    status = e.StatusCode();
  }
  net::HttpServerResponse r;
  r.status = status;
  r.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json; charset=utf-8")));
  r.body = QByteArray::fromStdString(negocio.getReturn().toJson().dump());
  return r;
}

}  // namespace

TEST(ApiHttp, EachRequestRunsWithItsOwnSessionAndFailuresCarryTheirStatus) {
  net::HttpServerOptions opcoes;
  opcoes.bindAddress = u"127.0.0.1"_qs;
  net::HttpServer servidor(opcoes);
  servidor.route("POST", u"/eco"_qs, atender);
  servidor.start();
  const auto chamar = [&](const QByteArray& login, const QByteArray& corpo) {
    net::HttpRequest pedido;
    pedido.method = "POST";
    pedido.url = QStringLiteral("http://127.0.0.1:%1/eco").arg(servidor.port());
    pedido.headers.append(qMakePair(QByteArray("X-Login"), login));
    pedido.body = corpo;
    return net::HttpSend(pedido);
  };

  std::vector<std::future<net::HttpResponse>> respostas;
  for (int i = 0; i < 8; ++i)
    respostas.push_back(std::async(std::launch::async, [&, i] {
      return chamar("user" + QByteArray::number(i), R"({"nome":"Ana )" + QByteArray::number(i) + "\"}");
    }));
  for (int i = 0; i < 8; ++i) {
    const net::HttpResponse r = respostas[size_t(i)].get();
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body.toStdString(), R"({"result":{"nome":"Ana )" + std::to_string(i) +
                                        R"(","usuario":"user)" + std::to_string(i) + "\"}}");
  }

  const net::HttpResponse invalido = chamar("user", "{}");
  EXPECT_EQ(invalido.status, 400);
  EXPECT_EQ(invalido.body.toStdString(),
            R"({"_erro":[["P01","Nome não informado","TApiTesteEcoBusiness"]],"result":false})");
  const net::HttpResponse parceiro = chamar("integra_revidov", R"({"nome":"x"})");
  EXPECT_EQ(parceiro.status, 400);
  EXPECT_EQ(TJson::parse(parceiro.body.toStdString())["_erro"][0][0], "A01");
  servidor.stop();
}
