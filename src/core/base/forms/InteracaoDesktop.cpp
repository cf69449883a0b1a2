#include "core/base/forms/InteracaoDesktop.h"

#include "platform/widgets/MessageDialogs.h"

namespace kelpo::core {

namespace {

widgets::TModalResult botaoPadrao(TResposta padrao) {
  switch (padrao) {
    case TResposta::Sim:
      return widgets::mrYes;
    case TResposta::Nao:
      return widgets::mrNo;
    case TResposta::Cancelar:
      return widgets::mrCancel;
  }
  return widgets::mrNone;
}

TResposta resposta(widgets::TModalResult r) {
  if (r == widgets::mrYes) return TResposta::Sim;
  if (r == widgets::mrNo) return TResposta::Nao;
  return TResposta::Cancelar;
}

}  // namespace

void TInteracaoDesktop::mensagem(const QString& texto, const QString& titulo) {
  widgets::MessageDlg(texto, widgets::MsgDlgType::Information, widgets::mbOK, widgets::mrNone, titulo);
}

TResposta TInteracaoDesktop::pergunta(const QString& texto, const QString& titulo, TResposta padrao) {
  const TResposta r = resposta(widgets::MessageDlg(texto, widgets::MsgDlgType::Confirmation, widgets::mbYesNo,
                                                   botaoPadrao(padrao), titulo));
  // Closing a yes/no box answers no.
  return r == TResposta::Cancelar ? TResposta::Nao : r;
}

TResposta TInteracaoDesktop::perguntaComCancelar(const QString& texto, const QString& titulo,
                                                  TResposta padrao) {
  return resposta(widgets::MessageDlg(texto, widgets::MsgDlgType::Confirmation, widgets::mbYesNoCancel,
                                      botaoPadrao(padrao), titulo));
}

}  // namespace kelpo::core
