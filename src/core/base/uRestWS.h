// Calls to the REST servers of the web API (Ulmec) and of the workflow
// service (Sorvan): the request ".../<library>/<context>rest/<class>/"<method>""
// with numbered parameters, and plain GET requests.
#pragma once

#include <QString>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

namespace kelpo::core {

using TJson = nlohmann::ordered_json;

struct TParamRest {
  QString fStringValue;
  std::optional<TJson> fJsonValue;  // empty when the parameter is text
};

class TRestWS {
 public:
  TRestWS();
  static std::unique_ptr<TRestWS> CreateBrenn(const QString& namespace_);
  static std::unique_ptr<TRestWS> CreateVoz(const QString& namespace_, const QString& classeName);

  void setClass(const QString& className) { fClass = className; }
  void setMethod(const QString& metodo) { fMethod = metodo; }
  void setContext(const QString& contexto) { fContexto = contexto; }
  void setNamespace(const QString& namespace_) { fNamespace = namespace_; }
  void setPorta(int value) { fPorta = value; }
  void setProxy(const QString& servidor, const QString& usuario, const QString& senha, int porta);
  // Installation settings by default (KELPO_REST_TIMEOUT_CONEXAO and
  // KELPO_REST_TIMEOUT_TOTAL, or [REST] TimeoutConexao and TimeoutTotal of
  // Config.ini, in milliseconds): a dead server cannot hang the program.
  void setTimeouts(int conexaoMs, int totalMs);

  const QString& getNamespace() const { return fNamespace; }
  const QString& getClass() const { return fClass; }
  const QString& getContext() const { return fContexto; }
  int getPorta() const { return fPorta; }

  // A position that already holds a parameter raises EArgumentoInvalido.
  void addParametro(int indice, const QString& valor);
  void addParametroBoolean(int indice, bool valor);
  void addParametroJson(int indice, const TJson& valor);

  // The call; the server's return value. Failures to connect raise
  // net::EHttpError, errors answered by the server EKelpoException.
  TJson doRequest(const QString& requestType = QStringLiteral("POST"));
  // A plain GET; null when the answer is not a JSON object.
  TJson doGet();
  TJson doPost() { return {}; }  // nothing to send: always null
  // The method answers a GET with a first pair named "return".
  bool validarMetodo();

  // The URL the call goes to, with the host and port found in the namespace.
  QString urlRequisicao();
  QByteArray corpoRequisicao() const;  // {"_parameters": [...]}
  QString urlGet() const;

 private:
  QString fNamespace;
  QString fClass;
  QString fMethod;
  QString fProxyServidor, fProxyUsuario, fProxySenha;
  QString fContexto;
  int fProxyPorta = 8888;
  int fPorta = -1;
  std::map<int, TParamRest> fParams;
  int timeoutConexaoMs_;
  int timeoutTotalMs_;

  void checkLivre(int indice) const;
};

}  // namespace kelpo::core
