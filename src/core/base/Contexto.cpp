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

bool mostrarOcorrencias(const TListaOcorrencias* erros, const TListaOcorrencias* advertencias,
                        const TListaOcorrencias* criticas, const QString& titulo, bool onlyBtnClose) {
  if (!haOcorrencias(erros, advertencias, criticas)) return true;
  if (auto* interacao = contextoAtual().interacao)
    return interacao->ocorrencias(erros, advertencias, criticas, titulo, onlyBtnClose);
  return false;
}

}  // namespace kelpo::core
