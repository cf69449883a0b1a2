// The web-API session of the thread serving a request: named values such as
// "usuario.login". The desktop never has one.
#pragma once

#include <QMap>
#include <QString>

namespace kelpo::ui::api {

struct TApiSessao {
  QMap<QString, QString> valores;
};

TApiSessao* sessaoApiAtual();  // null outside a web-API request

// Makes `sessao` the thread's session for the life of the object.
class TApiSessaoScope {
 public:
  explicit TApiSessaoScope(TApiSessao& sessao);
  ~TApiSessaoScope();
  TApiSessaoScope(const TApiSessaoScope&) = delete;
  TApiSessaoScope& operator=(const TApiSessaoScope&) = delete;

 private:
  TApiSessao* anterior_;
};

struct TApiCommonsSessao {
  // The session's "usuario.login", trimmed; "Indefinido" without one.
  static QString getUsuarioLogin();
};

}  // namespace kelpo::ui::api
