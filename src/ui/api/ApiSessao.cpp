#include "ui/api/ApiSessao.h"

namespace kelpo::ui::api {

namespace {
thread_local TApiSessao* sessaoAtual = nullptr;
}

TApiSessao* sessaoApiAtual() {
  return sessaoAtual;
}

TApiSessaoScope::TApiSessaoScope(TApiSessao& sessao) : anterior_(sessaoAtual) {
  sessaoAtual = &sessao;
}

TApiSessaoScope::~TApiSessaoScope() {
  sessaoAtual = anterior_;
}

QString TApiCommonsSessao::getUsuarioLogin() {
  const TApiSessao* sessao = sessaoAtual;
  const QString login = sessao ? sessao->valores.value(QStringLiteral("usuario.login")).trimmed() : QString();
  return login.isEmpty() ? QStringLiteral("Indefinido") : login;
}

}  // namespace kelpo::ui::api
