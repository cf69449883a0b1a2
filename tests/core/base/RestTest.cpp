#include "core/base/uBrennCompress.h"
#include "core/base/uExceptions.h"
#include "core/base/uRestWS.h"
#include "core/base/uResultVOZ.h"
#include "platform/db/MemDataSet.h"
#include "platform/net/HttpClient.h"
#include "platform/rtl/Exception.h"

#include "fixtures/QStringPrinter.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <atomic>
#include <thread>

using namespace kelpo::core;

namespace {

// A one-request-at-a-time HTTP server on loopback that records what it got
// and answers with a fixed body (or not at all).
class LoopbackServer {
 public:
  explicit LoopbackServer(std::string body, bool answer = true) : body_(std::move(body)), answer_(answer) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    ::listen(fd_, 4);
    thread_ = std::thread([this] { serve(); });
  }
  ~LoopbackServer() {
    stop_ = true;
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    thread_.join();
  }
  int port() const { return port_; }
  std::string request() const { return request_; }

 private:
  void serve() {
    while (!stop_) {
      const int c = ::accept(fd_, nullptr, nullptr);
      if (c < 0) return;
      std::string got;
      char buf[4096];
      size_t need = std::string::npos;
      while (need == std::string::npos || got.size() < need) {
        const ssize_t n = ::recv(c, buf, sizeof buf, 0);
        if (n <= 0) break;
        got.append(buf, size_t(n));
        const size_t end = got.find("\r\n\r\n");
        if (end != std::string::npos && need == std::string::npos) {
          size_t length = 0;
          const size_t cl = got.find("Content-Length: ");
          if (cl != std::string::npos && cl < end) length = std::stoul(got.substr(cl + 16));
          need = end + 4 + length;
        }
      }
      request_ = got;
      if (answer_) {
        const std::string resp = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                                 std::to_string(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_;
        ::send(c, resp.data(), resp.size(), 0);
      } else {
        while (!stop_ && ::recv(c, buf, sizeof buf, 0) > 0) {
        }
      }
      ::close(c);
    }
  }

  std::string body_;
  bool answer_;
  int fd_ = -1;
  int port_ = 0;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::string request_;
};

}  // namespace

TEST(RestWS, NamespacesAndRequestUrl) {
  auto ws = TRestWS::CreateBrenn(u"http://servidor:8080"_qs);
  EXPECT_EQ(ws->getNamespace(), u"http://servidor:8080/Ulmec.dll/");
  EXPECT_EQ(ws->getClass(), u"comum");
  ws->setMethod(u"IsAlive"_qs);
  EXPECT_EQ(ws->urlRequisicao(), u"http://servidor:8080/Ulmec.dll/app/rest/comum/%22IsAlive%22");
  EXPECT_EQ(ws->getPorta(), 8080);

  auto semPorta = TRestWS::CreateBrenn(u"http://servidor/api/Ulmec.dll"_qs);
  semPorta->setClass(u"esocial"_qs);
  semPorta->setMethod(u"ListarStatusServico"_qs);
  EXPECT_EQ(semPorta->urlRequisicao(),
            u"http://servidor:80/api/Ulmec.dll/app/rest/esocial/%22ListarStatusServico%22");

  auto voz = TRestWS::CreateVoz(u"http://wf/"_qs, u"TsrvApiBasica"_qs);
  EXPECT_EQ(voz->getNamespace(), u"http://wf/Sorvan.dll/");
  EXPECT_EQ(voz->getContext(), u"datasnap/");
  voz->setMethod(u"isalive"_qs);
  voz->addParametro(1, u"b c"_qs);
  voz->addParametro(0, u"ã/x"_qs);
  EXPECT_EQ(voz->urlGet(), u"http://wf/Sorvan.dll/datasnap/rest/TsrvApiBasica/isalive/%C3%A3%2Fx/b+c/");
}

TEST(RestWS, PositionalParameters) {
  TRestWS ws;
  ws.addParametroJson(0, TJson{{"auth_token", ""}, {"contexto", "WEB_SRV_LGI"}, {"async", false}});
  ws.addParametro(2, u"texto"_qs);
  ws.addParametroBoolean(3, true);
  ws.addParametro(4, u""_qs);
  EXPECT_EQ(
      ws.corpoRequisicao(),
      R"({"_parameters":[{"auth_token":"","contexto":"WEB_SRV_LGI","async":false},null,"texto",true,null]})");
  try {
    ws.addParametro(2, u"outro"_qs);
    FAIL();
  } catch (const EArgumentoInvalido& e) {
    EXPECT_EQ(e.Message(), u"O parâmetro 2 já foi adicionado");
  }
}

TEST(RestWS, CallOverLoopback) {
  LoopbackServer server(R"({"result":[{"status":true,"mensagem":"ok"}]})");
  auto ws = TRestWS::CreateBrenn(QStringLiteral("http://127.0.0.1:%1").arg(server.port()));
  ws->setMethod(u"IsAlive"_qs);
  ws->addParametroJson(0, TJson{{"auth_token", ""}, {"contexto", "WEB_SRV_LGI"}, {"async", false}});
  const TJson resposta = ws->doRequest(u"POST"_qs);
  EXPECT_EQ(resposta, TJson::parse(R"({"status":true,"mensagem":"ok"})"));
  EXPECT_TRUE(TResultVOZ(resposta).getReturn());
  const std::string req = server.request();
  EXPECT_EQ(req.rfind("POST /Ulmec.dll/app/rest/comum/%22IsAlive%22 HTTP/1.1\r\n", 0), 0u) << req;
  EXPECT_NE(req.find(R"({"_parameters":[{"auth_token":"")"), std::string::npos);
  EXPECT_EQ(ws->doPost(), TJson());
}

TEST(RestWS, ServerErrorsAndDeadServers) {
  {
    LoopbackServer server(R"({"error":"Método inexistente"})");
    auto ws = TRestWS::CreateBrenn(QStringLiteral("http://127.0.0.1:%1").arg(server.port()));
    ws->setMethod(u"X"_qs);
    try {
      ws->doRequest();
      FAIL();
    } catch (const EKelpoException& e) {
      EXPECT_EQ(e.Message(), u"Método inexistente");
    }
  }
  {
    LoopbackServer mudo("", false);  // accepts and never answers
    auto ws = TRestWS::CreateBrenn(QStringLiteral("http://127.0.0.1:%1").arg(mudo.port()));
    ws->setMethod(u"IsAlive"_qs);
    ws->setTimeouts(500, 800);
    try {
      ws->doRequest();
      FAIL();
    } catch (const kelpo::net::EHttpError& e) {
      EXPECT_EQ(e.kind(), kelpo::net::EHttpError::Kind::Timeout);
    }
  }
  qputenv("KELPO_REST_TIMEOUT_TOTAL", "700");  // the installation setting
  LoopbackServer mudo("", false);
  auto ws = TRestWS::CreateBrenn(QStringLiteral("http://127.0.0.1:%1").arg(mudo.port()));
  ws->setMethod(u"IsAlive"_qs);
  EXPECT_THROW(ws->doRequest(), kelpo::net::EHttpError);
  qunsetenv("KELPO_REST_TIMEOUT_TOTAL");
}

TEST(RestWS, GetAndMethodCheck) {
  LoopbackServer server(R"({"return":"1","x":2})");
  TRestWS ws;
  ws.setNamespace(QStringLiteral("http://127.0.0.1:%1/").arg(server.port()));
  ws.setMethod(u"metodo"_qs);
  ws.addParametro(0, u"a b"_qs);
  EXPECT_TRUE(ws.validarMetodo());
  EXPECT_EQ(server.request().rfind("GET /metodo/a+b/ HTTP/1.1", 0), 0u) << server.request();
  LoopbackServer texto("not json");
  ws.setNamespace(QStringLiteral("http://127.0.0.1:%1/").arg(texto.port()));
  EXPECT_TRUE(ws.doGet().is_null());
  EXPECT_FALSE(ws.validarMetodo());
}

TEST(ResultVOZ, StatusAndResultPairs) {
  struct Case {
    const char* json;
    bool ret;
  };
  const Case cases[] = {{R"({"status":false})", false},
                        {R"({"status":true})", true},
                        {R"({"r":{"a":1}})", true},
                        {R"({"r":[{"ok":true}]})", true},
                        {R"({"r":[{"ok":"false"}]})", false},
                        {R"({"r":"x"})", false},
                        {R"({})", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    const TJson j = TJson::parse(c.json);
    EXPECT_EQ(TResultVOZ(j).getReturn(), c.ret);
  }

  const TJson only =
      TJson::parse(R"({"result":[{"status":true,"dados":{"nome":"Ana","idade":30},"erro":"x"}]})");
  const TResultVOZ r(only);
  ASSERT_TRUE(r.getResult());
  EXPECT_EQ(r.getResult()->name, u"dados");
  EXPECT_EQ(r.getStringResult(), u"nome : Ana\ridade : 30\r");
  EXPECT_EQ(r.getStringResult(u"idade"_qs), u"30");
  EXPECT_EQ(r.getStringResult(u"nada"_qs), u"");
  QStringList erros;
  EXPECT_EQ(r.getResultErro(erros)->name, u"erro");
  EXPECT_EQ(erros.size(), 1);
  EXPECT_EQ(erros.front(), u"{status:true : dados:{nome:Ana");

  const TJson several = TJson::parse(R"({"status":true,"result":[{"a":"1","b":[{"x":1}]},{"a":"2"}]})");
  const TResultVOZ s(several);
  EXPECT_EQ(s.getResult()->name, u"result");
  EXPECT_EQ(s.getStringResult(), u"a : 1\rb : <sub_consulta>\r\ra : 2\r\r");
  const auto lista = s.getListResult();
  ASSERT_EQ(lista.size(), 2u);
  EXPECT_EQ(lista[1][0].campo, u"a");
  EXPECT_EQ(lista[1][0].ValorString, u"2");

  const TJson scalar = TJson::parse(R"({"result":"texto"})");
  EXPECT_FALSE(TResultVOZ(scalar).getResult());
}

TEST(ResultVOZ, DataSetsWithSubQueries) {
  const TJson j = TJson::parse(R"({"status":true,"result":[
      {"nome":"Ana","dependentes":[{"dep":"Bia"},{"dep":"Caio"}]},
      {"nome":"Rui","dependentes":[{"dep":"Duda"}]}]})");
  TResultVOZ r(j);
  auto ds = r.getDataSetResult(std::nullopt, true);
  ASSERT_EQ(ds->RecordCount(), 2);
  EXPECT_EQ(ds->Fields(0).FieldName(), u"idRestReg");
  EXPECT_EQ(ds->FieldByName(u"nome"_qs).Size(), 250);
  EXPECT_EQ(ds->RecNo(), 1);
  EXPECT_EQ(ds->FieldByName(u"nome"_qs).AsString(), u"Ana");
  ds->Next();
  EXPECT_EQ(ds->FieldByName(u"idRestReg"_qs).AsInteger(), 2);
  kelpo::db::MemDataSet* sub = r.getSubConsulta(u"Dependentes"_qs);
  ASSERT_NE(sub, nullptr);
  ASSERT_EQ(sub->RecordCount(), 3);
  std::vector<std::pair<int, QString>> rows;
  for (sub->First(); !sub->Eof(); sub->Next())
    rows.emplace_back(sub->FieldByName(u"idRestReg"_qs).AsInteger(), sub->FieldByName(u"dep"_qs).AsString());
  EXPECT_EQ(rows, (std::vector<std::pair<int, QString>>{{1, u"Bia"_qs}, {1, u"Caio"_qs}, {2, u"Duda"_qs}}));
  EXPECT_EQ(r.getSubConsulta(u"outra"_qs), nullptr);

  const std::string longo(300, 'x');
  const TJson objeto = TJson{{"s", 1}, {"result", TJson::array({TJson{{"um", "1"}, {"texto", longo}}})}};
  auto um = TResultVOZ(objeto).getDataSetResult(std::nullopt, false);
  EXPECT_EQ(um->RecordCount(), 1);
  EXPECT_EQ(um->FieldCount(), 2);
  EXPECT_EQ(um->FieldByName(u"texto"_qs).Size(), 300);

  const TJson naoObjetos = TJson::parse(R"({"s":1,"result":[1,2]})");
  EXPECT_EQ(TResultVOZ(naoObjetos).getDataSetResult(std::nullopt, false)->RecordCount(), 0);

  const TJson valor = TJson::parse(R"({"s":1,"result":{"a":"b"}})");
  TResultVOZ v(valor);
  auto escalar = v.getDataSetResult(TJsonPair{u"x"_qs, TJson("abc")}, false);
  EXPECT_EQ(escalar->FieldByName(u"result"_qs).AsString(), u"abc");
  EXPECT_EQ(escalar->FieldByName(u"result"_qs).Size(), 8);
}

TEST(BrennCompress, RoundTripThroughZlibAndBase64) {
  const QString texto = QString(u"<evento>Ação çé ñ € 😀</evento>"_qs).repeated(40);
  const QString compactado = TBrennCompress::CompressString(texto);
  for (const QString& linha : compactado.split(u"\r\n"_qs)) EXPECT_LE(linha.size(), 76);
  EXPECT_GT(compactado.split(u"\r\n"_qs).size(), 1);
  EXPECT_EQ(compactado.split(u"\r\n"_qs).front().size(), 76);
  EXPECT_EQ(TBrennCompress::DecompressString(compactado), texto);
  EXPECT_EQ(TBrennCompress::DecompressString(TBrennCompress::CompressString(u""_qs)), u"");
  EXPECT_THROW(TBrennCompress::DecompressString(u"não é base64!"_qs), kelpo::rtl::EConvertError);
  EXPECT_THROW(TBrennCompress::DecompressString(u"aGVsbG8="_qs), kelpo::rtl::EConvertError);  // not zlib
  QString cortado = compactado;
  cortado.remove(u"\r\n"_qs);
  ASSERT_GT(cortado.size(), 24);
  EXPECT_THROW(TBrennCompress::DecompressString(cortado.left(24)), kelpo::rtl::EConvertError);
}
