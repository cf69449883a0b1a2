#include "core/base/uDesktopWebUtil.h"

#include "core/base/Contexto.h"

namespace kelpo::core {
namespace {

// The button a message box preselects for these flags.
int defaultButton(int flags) {
  const int buttons = flags & 0xF;
  const int def = flags & 0xF00;
  switch (buttons) {
    case MB_OKCANCEL:
      return def == MB_DEFBUTTON2 ? IDCANCEL : IDOK;
    case MB_YESNO:
      return def == MB_DEFBUTTON2 ? IDNO : IDYES;
    case MB_YESNOCANCEL:
      return def == MB_DEFBUTTON2 ? IDNO : def == MB_DEFBUTTON3 ? IDCANCEL : IDYES;
    default:
      return IDOK;
  }
}

TResposta respostaDe(int botao) {
  switch (botao) {
    case IDYES:
    case IDOK:
      return TResposta::Sim;
    case IDNO:
      return TResposta::Nao;
    default:
      return TResposta::Cancelar;
  }
}

}  // namespace

int UserMessage(const QString& mensagem, const QString& titulo, int flags) {
  const int padrao = defaultButton(flags);
  IInteracao* interacao = contextoAtual().interacao;
  if (!interacao) return padrao;
  switch (flags & 0xF) {
    case MB_YESNO:
      return interacao->pergunta(mensagem, titulo, respostaDe(padrao)) == TResposta::Sim ? IDYES : IDNO;
    case MB_OKCANCEL: {
      const TResposta r =
          interacao->pergunta(mensagem, titulo, padrao == IDOK ? TResposta::Sim : TResposta::Nao);
      return r == TResposta::Sim ? IDOK : IDCANCEL;
    }
    case MB_YESNOCANCEL:
      switch (interacao->perguntaComCancelar(mensagem, titulo, respostaDe(padrao))) {
        case TResposta::Sim:
          return IDYES;
        case TResposta::Nao:
          return IDNO;
        case TResposta::Cancelar:
          return IDCANCEL;
      }
      return IDCANCEL;
    default:
      interacao->mensagem(mensagem, titulo);
      return IDOK;
  }
}

}  // namespace kelpo::core
