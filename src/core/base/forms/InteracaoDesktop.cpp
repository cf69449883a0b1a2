#include "core/base/forms/InteracaoDesktop.h"

#include "platform/widgets/MessageDialogs.h"
#include "platform/widgets/ProgressDialog.h"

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

int TInteracaoDesktop::escolha(const QString& texto, const QString& titulo, const QStringList& opcoes,
                               int padrao) {
  if (opcoes.isEmpty()) return -1;
  if (opcoes.size() > 12)
    throw rtl::Exception(QStringLiteral("Opções demais para uma pergunta: %1").arg(opcoes.size()));
  widgets::MessageRequest pedido;
  pedido.caption = titulo;
  pedido.text = texto;
  pedido.type = widgets::MsgDlgType::Confirmation;
  pedido.buttons = (1 << opcoes.size()) - 1;
  pedido.captions = opcoes;
  const std::vector<widgets::TModalResult> resultados = pedido.results();
  if (padrao >= 0 && padrao < int(resultados.size())) pedido.defaultResult = resultados[size_t(padrao)];
  const widgets::TModalResult r = widgets::showMessageRequest(pedido);
  for (size_t i = 0; i < resultados.size(); ++i)
    if (resultados[i] == r) return int(i);
  return -1;
}

TAcaoExistente TInteracaoDesktop::acaoExistente(const QString& texto, const QString& titulo,
                                                TAcaoExistente padrao) {
  widgets::MessageRequest pedido;
  pedido.caption = titulo;
  pedido.text = texto;
  pedido.type = widgets::MsgDlgType::Confirmation;
  pedido.buttons = widgets::mbYesNoCancel;
  pedido.captions = {QStringLiteral("Substituir"), QStringLiteral("Incluir"), QStringLiteral("Manter")};
  pedido.defaultResult = padrao == TAcaoExistente::Substituir ? widgets::mrYes
                         : padrao == TAcaoExistente::Incluir  ? widgets::mrNo
                                                              : widgets::mrCancel;
  const widgets::TModalResult r = widgets::showMessageRequest(pedido);
  if (r == widgets::mrYes) return TAcaoExistente::Substituir;
  if (r == widgets::mrNo) return TAcaoExistente::Incluir;
  return TAcaoExistente::Manter;
}

void TInteracaoDesktop::ocorrencias(const QString& titulo, const QStringList& linhas) {
  if (linhas.isEmpty()) return;
  widgets::MessageDlg(linhas.join(QLatin1Char('\n')), widgets::MsgDlgType::Warning, widgets::mbOK,
                      widgets::mrNone, titulo);
}

void TInteracaoDesktop::progresso(const QString& texto, int posicao, int maximo) {
  if (!janelaProgresso_) return;
  janelaProgresso_->SetSubTitle(texto);
  janelaProgresso_->SetMaximum(maximo);
  janelaProgresso_->SetPosition(posicao);
}

bool TInteracaoDesktop::cancelado() {
  return janelaProgresso_ && janelaProgresso_->Cancelled();
}

}  // namespace kelpo::core
