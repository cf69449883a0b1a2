// How the desktop program answers logic: message boxes on the screen.
#pragma once

#include "core/base/Contexto.h"

namespace kelpo::widgets {
class ProgressDialog;
}

namespace kelpo::core {

class TInteracaoDesktop : public IInteracao {
 public:
  void mensagem(const QString& texto, const QString& titulo) override;
  TResposta pergunta(const QString& texto, const QString& titulo, TResposta padrao) override;
  TResposta perguntaComCancelar(const QString& texto, const QString& titulo, TResposta padrao) override;
  // One button per option (at most 12), captioned with it.
  int escolha(const QString& texto, const QString& titulo, const QStringList& opcoes, int padrao) override;
  // "Substituir", "Incluir" and "Manter"; closing the box keeps the record.
  TAcaoExistente acaoExistente(const QString& texto, const QString& titulo, TAcaoExistente padrao) override;
  void ocorrencias(const QString& titulo, const QStringList& linhas) override;
  // Through the progress window of the work under way, when its runner set one.
  void progresso(const QString& texto, int posicao, int maximo) override;
  bool cancelado() override;
  void setJanelaProgresso(widgets::ProgressDialog* janela) { janelaProgresso_ = janela; }

 private:
  widgets::ProgressDialog* janelaProgresso_ = nullptr;
};

}  // namespace kelpo::core
