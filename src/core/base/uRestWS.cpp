#include "core/base/uRestWS.h"

#include "core/base/uExceptions.h"
#include "platform/app/StartupConfig.h"
#include "platform/net/HttpClient.h"
#include "platform/rtl/IniFile.h"

#include <QFileInfo>
#include <QUrl>

namespace kelpo::core {
namespace {

int lerTimeout(const char* variavel, QStringView chave, int padrao) {
  auto positivo = [](const QString& t) { return t.trimmed().toInt() > 0; };
  const QString v = app::installationSetting(variavel, u"REST", chave, positivo);
  return v.isEmpty() ? padrao : v.trimmed().toInt();
}

QString garantirBiblioteca(QString ns, QStringView biblioteca) {
  ns = ns.trimmed();
  if (!ns.contains(biblioteca)) {
    if (!ns.endsWith(u'/')) ns += u'/';
    ns += biblioteca;
  }
  if (!ns.endsWith(u'/')) ns += u'/';
  return ns;
}

QByteArray jsonBytes(const TJson& j) {
  return QByteArray::fromStdString(j.dump());
}

TJson parseObjeto(const QByteArray& body) {
  TJson j = TJson::parse(body.constData(), body.constData() + body.size(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) return nullptr;
  return j;
}

}  // namespace

TRestWS::TRestWS()
    : timeoutConexaoMs_(lerTimeout("KELPO_REST_TIMEOUT_CONEXAO", u"TimeoutConexao", 10'000)),
      timeoutTotalMs_(lerTimeout("KELPO_REST_TIMEOUT_TOTAL", u"TimeoutTotal", 60'000)) {}

std::unique_ptr<TRestWS> TRestWS::CreateBrenn(const QString& namespace_) {
  auto ws = std::make_unique<TRestWS>();
  ws->fNamespace = garantirBiblioteca(namespace_, u"Ulmec.dll");
  ws->fClass = QStringLiteral("comum");
  ws->fContexto = QStringLiteral("app/");
  return ws;
}

std::unique_ptr<TRestWS> TRestWS::CreateVoz(const QString& namespace_, const QString& classeName) {
  auto ws = std::make_unique<TRestWS>();
  ws->fNamespace = garantirBiblioteca(namespace_, u"Sorvan.dll");
  ws->fClass = classeName;
  ws->fContexto = QStringLiteral("datasnap/");
  return ws;
}

void TRestWS::setProxy(const QString& servidor, const QString& usuario, const QString& senha, int porta) {
  fProxyServidor = servidor;
  fProxyUsuario = usuario;
  fProxySenha = senha;
  fProxyPorta = porta;
}

void TRestWS::setTimeouts(int conexaoMs, int totalMs) {
  timeoutConexaoMs_ = conexaoMs;
  timeoutTotalMs_ = totalMs;
}

void TRestWS::checkLivre(int indice) const {
  if (fParams.count(indice))
    throw EArgumentoInvalido(QStringLiteral("O parâmetro %1 já foi adicionado").arg(indice));
}

void TRestWS::addParametro(int indice, const QString& valor) {
  checkLivre(indice);
  fParams[indice] = TParamRest{valor, std::nullopt};
}

void TRestWS::addParametroBoolean(int indice, bool valor) {
  addParametroJson(indice, TJson(valor));
}

void TRestWS::addParametroJson(int indice, const TJson& valor) {
  checkLivre(indice);
  fParams[indice] = TParamRest{{}, valor};
}

QString TRestWS::urlRequisicao() {
  const QStringList pecas = fNamespace.trimmed().split(u'/');
  QString host = pecas.value(2);
  const qsizetype dois = host.indexOf(u':');
  if (dois >= 0) {
    bool ok = false;
    const int porta = host.mid(dois + 1).toInt(&ok);
    if (ok) fPorta = porta;
    host.truncate(dois);
  }
  QStringList caminho;
  for (qsizetype i = 3; i < pecas.size(); ++i)
    if (!pecas[i].isEmpty()) caminho << pecas[i];
  const int porta = fPorta == -1 ? 80 : fPorta;
  QString url = QStringLiteral("http://%1:%2/").arg(host).arg(porta);
  if (!caminho.isEmpty()) url += caminho.join(u'/') + u'/';
  return url + fContexto + QStringLiteral("rest/") + fClass + QStringLiteral("/%22") +
         QString::fromLatin1(QUrl::toPercentEncoding(fMethod)) + QStringLiteral("%22");
}

QByteArray TRestWS::corpoRequisicao() const {
  TJson parametros = TJson::array();
  const int ultimo = fParams.empty() ? -1 : fParams.rbegin()->first;
  for (int x = 0; x <= ultimo; ++x) {
    const auto it = fParams.find(x);
    if (it == fParams.end()) {
      parametros.push_back(nullptr);
    } else if (it->second.fJsonValue) {
      parametros.push_back(*it->second.fJsonValue);
    } else if (!it->second.fStringValue.isEmpty()) {
      parametros.push_back(it->second.fStringValue.toStdString());
    } else {
      parametros.push_back(nullptr);
    }
  }
  TJson corpo = TJson::object();
  corpo["_parameters"] = parametros;
  return jsonBytes(corpo);
}

TJson TRestWS::doRequest(const QString& requestType) {
  net::HttpRequest req;
  req.method = requestType.toUpper().toLatin1();
  req.url = urlRequisicao();
  req.headers = {{"Content-Type", "application/json; charset=utf-8"}, {"Connection", "Keep-Alive"}};
  if (req.method != "GET") req.body = corpoRequisicao();
  req.connectTimeoutMs = timeoutConexaoMs_;
  req.totalTimeoutMs = timeoutTotalMs_;
  const net::HttpResponse resp = net::HttpSend(req);

  TJson resposta = parseObjeto(resp.body);
  if (resposta.is_object() && resposta.contains("error")) {
    const TJson& e = resposta["error"];
    throw EKelpoException(QString::fromStdString(e.is_string() ? e.get<std::string>() : e.dump()));
  }
  if (resp.status >= 400 || resposta.is_null())
    throw EKelpoException(QStringLiteral("O servidor respondeu %1 %2: %3")
                              .arg(resp.status)
                              .arg(QString::fromLatin1(resp.reason), QString::fromUtf8(resp.body.left(500))));
  // The return value travels as the one element of "result".
  if (resposta.size() == 1 && resposta.contains("result") && resposta["result"].is_array() &&
      !resposta["result"].empty())
    return resposta["result"][0];
  return resposta;
}

QString TRestWS::urlGet() const {
  QString url = fNamespace;
  if (!fContexto.isEmpty()) url += fContexto + QStringLiteral("rest/");
  if (!fClass.isEmpty()) url += fClass + u'/';
  if (!fMethod.isEmpty()) url += fMethod + u'/';
  for (const auto& [indice, p] : fParams) {
    if (p.fJsonValue) continue;
    url += QString::fromLatin1(QUrl::toPercentEncoding(p.fStringValue, " ").replace(' ', '+')) + u'/';
  }
  return url;
}

TJson TRestWS::doGet() {
  net::HttpRequest req;
  req.url = urlGet();
  req.headers = {{"Content-Type", "application/json; charset=utf-8"}, {"Connection", "Keep-Alive"}};
  req.connectTimeoutMs = timeoutConexaoMs_;
  req.totalTimeoutMs = timeoutTotalMs_;
  return parseObjeto(net::HttpSend(req).body);
}

bool TRestWS::validarMetodo() {
  const TJson r = doGet();
  return r.is_object() && !r.empty() && r.begin().key() == "return";
}

}  // namespace kelpo::core
