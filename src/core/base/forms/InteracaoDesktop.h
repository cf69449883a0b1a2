// How the desktop program answers logic: message boxes on the screen.
#pragma once

#include "core/base/Contexto.h"

namespace kelpo::core {

class TInteracaoDesktop : public IInteracao {
 public:
  void mensagem(const QString& texto, const QString& titulo) override;
  TResposta pergunta(const QString& texto, const QString& titulo, TResposta padrao) override;
  TResposta perguntaComCancelar(const QString& texto, const QString& titulo, TResposta padrao) override;
};

}  // namespace kelpo::core
