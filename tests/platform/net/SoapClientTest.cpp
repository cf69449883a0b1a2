#include "platform/net/SoapClient.h"

#include "fixtures/QStringPrinter.h"
#include "platform/net/HttpServer.h"

#include <gtest/gtest.h>

#include <QMutex>

using namespace kelpo::net;

namespace {

// A web service on loopback that records what it receives and answers with
// the canned envelope of the path asked for.
class SoapService {
 public:
  SoapService() {
    HttpServerOptions o;
    o.bindAddress = "127.0.0.1";
    o.pollThreads = 1;
    o.workerThreads = 1;
    server_ = std::make_unique<HttpServer>(o);
    server_->routePrefix("POST", "/", [this](const HttpServerRequest& r) {
      QMutexLocker lock(&mutex_);
      last_ = r;
      if (r.path == "/ok")
        return HttpServerResponse::text(
            200,
            "<?xml version=\"1.0\"?><s:Envelope "
            "xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
            "<EnviarLoteEventosResponse "
            "xmlns=\"http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/v1_1_0\">"
            "<retorno>ação</retorno></EnviarLoteEventosResponse></s:Body></s:Envelope>",
            "text/xml; charset=utf-8");
      if (r.path == "/fault11")
        return HttpServerResponse::text(
            500,
            "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><s:Fault>"
            "<faultcode>s:Client</faultcode><faultstring xml:lang=\"pt-BR\">Certificado "
            "inválido</faultstring>"
            "</s:Fault></s:Body></s:Envelope>",
            "text/xml");
      if (r.path == "/fault12")
        return HttpServerResponse::text(
            500,
            "<env:Envelope xmlns:env=\"http://www.w3.org/2003/05/soap-envelope\"><env:Body><env:Fault>"
            "<env:Code><env:Value>env:Sender</env:Value></env:Code>"
            "<env:Reason><env:Text xml:lang=\"pt\">Lote rejeitado</env:Text></env:Reason>"
            "</env:Fault></env:Body></env:Envelope>",
            "application/soap+xml");
      return HttpServerResponse::text(502, "<html>Bad gateway</html>", "text/html");
    });
    server_->start();
  }

  QString url(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(server_->port()).arg(path);
  }
  HttpServerRequest last() {
    QMutexLocker lock(&mutex_);
    return last_;
  }

 private:
  std::unique_ptr<HttpServer> server_;
  QMutex mutex_;
  HttpServerRequest last_;
};

TEST(SoapClientTest, EnvelopeAndActionOfEachVersion) {
  SoapService service;
  SoapRequest r;
  r.url = service.url("/ok");
  r.action =
      "http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/v1_1_0/ServicoEnviarLoteEventos/"
      "EnviarLoteEventos";
  r.body = "<EnviarLoteEventos><loteEventos>x</loteEventos></EnviarLoteEventos>";

  SoapResponse answer = SoapCall(r);
  EXPECT_EQ(answer.status, 200);
  EXPECT_FALSE(answer.isFault);
  EXPECT_EQ(answer.body,
            "<EnviarLoteEventosResponse "
            "xmlns=\"http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/v1_1_0\">"
            "<retorno>ação</retorno></EnviarLoteEventosResponse>");
  HttpServerRequest sent = service.last();
  EXPECT_EQ(sent.header("Content-Type"), "text/xml; charset=utf-8");
  EXPECT_EQ(sent.header("SOAPAction"), '"' + r.action.toUtf8() + '"');
  EXPECT_EQ(sent.body,
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
            "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>" +
                r.body + "</soap:Body></soap:Envelope>");

  r.version = SoapVersion::Soap12;
  r.header = "<h>1</h>";
  SoapCall(r);
  sent = service.last();
  EXPECT_EQ(sent.header("Content-Type"),
            "application/soap+xml; charset=utf-8; action=\"" + r.action.toUtf8() + '"');
  EXPECT_EQ(sent.header("SOAPAction"), "");
  EXPECT_TRUE(
      sent.body.contains("xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Header><h>1</h></"
                         "soap:Header><soap:Body>"));
}

TEST(SoapClientTest, FaultsAreAnswersAndOtherTextIsAnError) {
  SoapService service;
  SoapRequest r;
  r.action = "a";
  r.body = "<x/>";

  r.url = service.url("/fault11");
  SoapResponse answer = SoapCall(r);
  EXPECT_EQ(answer.status, 500);
  EXPECT_TRUE(answer.isFault);
  EXPECT_EQ(answer.faultCode, "s:Client");
  EXPECT_EQ(answer.faultString, "Certificado inválido");

  r.url = service.url("/fault12");
  r.version = SoapVersion::Soap12;
  answer = SoapCall(r);
  EXPECT_TRUE(answer.isFault);
  EXPECT_EQ(answer.faultCode, "env:Sender");
  EXPECT_EQ(answer.faultString, "Lote rejeitado");

  r.url = service.url("/other");
  try {
    SoapCall(r);
    FAIL() << "an HTML page read as SOAP";
  } catch (const ESoapError& e) {
    EXPECT_TRUE(e.Message().contains("HTTP 502")) << e.Message();
  }
  r.action = "a\"; x=\"y";
  EXPECT_THROW(SoapCall(r), EHttpError);
}

}  // namespace
