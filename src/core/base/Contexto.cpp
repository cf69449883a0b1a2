#include "core/base/Contexto.h"

namespace kelpo::core {

TContexto& contextoAtual() {
  thread_local TContexto contexto;
  return contexto;
}

TContextoScope::TContextoScope(const TContexto& contexto) : anterior_(contextoAtual()) {
  contextoAtual() = contexto;
}

TContextoScope::~TContextoScope() {
  contextoAtual() = anterior_;
}

void mostrarMensagem(const QString& texto, const QString& titulo) {
  if (auto* interacao = contextoAtual().interacao) interacao->mensagem(texto, titulo);
}

TResposta perguntar(const QString& texto, const QString& titulo, TResposta padrao) {
  if (auto* interacao = contextoAtual().interacao) return interacao->pergunta(texto, titulo, padrao);
  return padrao;
}

}  // namespace kelpo::core
