#include "ui/forms/Mensagens.h"

#include "core/util/ConstantesKelpo.h"
#include "platform/widgets/Desktop.h"
#include "platform/widgets/MessageDialogs.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>

namespace kelpo::ui {

using namespace widgets;

namespace {

QString ou(const QString& titulo, const QString& padrao) {
  return titulo.isEmpty() ? padrao : titulo;
}

TModalResult caixa(const QString& texto, const QString& titulo, MsgDlgType tipo, MsgDlgButtons botoes,
                   TModalResult padrao = mrNone) {
  MessageRequest r;
  r.caption = titulo;
  r.text = texto;
  r.type = tipo;
  r.buttons = botoes;
  r.defaultResult = padrao;
  return showMessageRequest(r);
}

}  // namespace

void msgAviso(const QString& texto, const QString& titulo) {
  caixa(texto, ou(titulo, QStringLiteral("Aviso")), MsgDlgType::Information, mbOK);
}

void msgAlerta(const QString& texto, const QString& titulo) {
  caixa(texto, ou(titulo, QStringLiteral("Atenção")), MsgDlgType::Warning, mbOK);
}

bool msgErro(const QString& texto, const QString& titulo) {
  caixa(texto, ou(titulo, QStringLiteral("Erro")), MsgDlgType::Error, mbOK);
  return false;
}

bool msgConfirmacao(const QString& texto, const QString& titulo, TDefaultButton defaultButton) {
  return caixa(texto, ou(titulo, QStringLiteral("Confirmação")), MsgDlgType::Confirmation, mbYesNo,
               defaultButton == TDefaultButton::dbtNao ? mrNo : mrYes) == mrYes;
}

bool msgAlertaConfirmacao(const QString& texto, const QString& titulo, TDefaultButton defaultButton) {
  const QString t = ou(titulo, QStringLiteral("Confirmação"));
  return caixa(texto, t, t == QStringLiteral("Confirmação") ? MsgDlgType::Confirmation : MsgDlgType::Warning,
               mbYesNo, defaultButton == TDefaultButton::dbtNao ? mrNo : mrYes) == mrYes;
}

QString helpKelpo(QWidget* form) {
  QString url;
  if (form) {
    QWidget* ativo = form->focusWidget();
    if (ativo) url = ativo->property("helpKeyword").toString();
    if (url.isEmpty()) url = form->property("helpKeyword").toString();
  }
  if (url.isEmpty()) url = core::TKelpoSoftware::GetURLWiki(QStringLiteral("manual_usuario"));
  OpenUrl(url);
  return url;
}

}  // namespace kelpo::ui
