#include "ui/forms/FrmProgresso.h"

#include "platform/widgets/MessageDialogs.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace kelpo::ui {

TFormProgresso::TFormProgresso(QWidget* parent) : ProgressDialog(parent, 1) {
  setObjectName(QStringLiteral("FormProgresso"));
  SetTitle({});
  SetSubTitle({});
  progresso()->setMaximum(100);
}

void TFormProgresso::setOnProgresso(TNotificaProgresso f) {
  if (!f) {
    SetWorker({});
    return;
  }
  SetWorker([f = std::move(f)](ProgressDialog& d) { f(d.Bar(0)); });
}

void TFormProgresso::SetBarVisible(bool visible) {
  progresso()->setVisible(visible);
}

TFormProgressoCancelar::TFormProgressoCancelar(QWidget* parent) : TFormProgresso(parent) {
  setObjectName(QStringLiteral("FormProgressoCancelar"));
  ShowCancelButton(true);
  OnCancelRequest = [](ProgressDialog&) {
    return widgets::MessageDlg(QStringLiteral("Deseja realmente cancelar ?"),
                               widgets::MsgDlgType::Confirmation, widgets::mbYesNo, widgets::mrNone,
                               QStringLiteral("Confirmação")) == widgets::mrYes;
  };
}

void TFormProgressoCancelar::btnCancelarClick() {
  CancelButton()->click();
}

}  // namespace kelpo::ui
