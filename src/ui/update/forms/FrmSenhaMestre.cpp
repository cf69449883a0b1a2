#include "ui/update/forms/FrmSenhaMestre.h"

#include "core/base/Contexto.h"
#include "ui/shell/Acesso.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kelpo::ui::update {

TFormSenhaMestre::TFormSenhaMestre(QWidget* parent) : TFormModelo(parent) {
  setWindowTitle(QStringLiteral("Senha mestre"));
  auto* layout = new QVBoxLayout(client());
  layout->addWidget(new QLabel(QStringLiteral("Informe a senha mestre"), client()));
  txtSenha = new QLineEdit(client());
  txtSenha->setObjectName(QStringLiteral("txtSenha"));
  txtSenha->setEchoMode(QLineEdit::Password);
  layout->addWidget(txtSenha);
  auto* obs = new QLabel(QStringLiteral("Obs. Esta senha é nescessária para algumas rotinas e só poderá "
                                        "prosseguir informando a senha mestre."),
                         client());
  obs->setWordWrap(true);
  layout->addWidget(obs);
  btnSalvar->setText(QStringLiteral("&OK"));
}

void TFormSenhaMestre::FormCreate() {
  ControleAcesso1->ControlaAcesso = false;
  TFormModelo::FormCreate();
}

void TFormSenhaMestre::validar() {
  if (shell::isSenhaMestre(txtSenha->text())) {
    SetModalResult(widgets::mrOk);
    return;
  }
  if (core::IInteracao* interacao = core::contextoAtual().interacao)
    interacao->ocorrencias(QStringLiteral("Senha mestre"), {QStringLiteral("Senha inválida")});
  txtSenha->setFocus();
}

bool getSenhaMestre() {
  auto prompt = widgets::Form::create<TFormSenhaMestre>();
  return prompt->ShowModal() == widgets::mrOk;
}

}  // namespace kelpo::ui::update
