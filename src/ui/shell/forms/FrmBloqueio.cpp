#include "ui/shell/forms/FrmBloqueio.h"

#include "core/base/Contexto.h"
#include "ui/shell/ControleOcioso.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace kelpo::ui::shell {

TformBloqueio::TformBloqueio(const QString& login, bool administrador, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint), administrador_(administrador) {
  setObjectName(QStringLiteral("formBloqueio"));
  setWindowTitle(QStringLiteral("Bloqueio"));
  setStyleSheet(QStringLiteral("QDialog#formBloqueio { background: #20324a; }"));
  pnlLogin = new QFrame(this);
  pnlLogin->setObjectName(QStringLiteral("pnlLogin"));
  pnlLogin->setFixedSize(303, 139);
  pnlLogin->setAutoFillBackground(true);
  auto* form = new QFormLayout(pnlLogin);
  txtUsuario = new QLineEdit(login, pnlLogin);
  txtUsuario->setEnabled(false);
  txtSenha = new QLineEdit(pnlLogin);
  txtSenha->setEchoMode(QLineEdit::Password);
  form->addRow(QStringLiteral("Usuário"), txtUsuario);
  form->addRow(QStringLiteral("Senha"), txtSenha);
  auto* botoes = new QHBoxLayout;
  btnSalvar = new QPushButton(QStringLiteral("&Ok"), pnlLogin);
  btnCancelar = new QPushButton(QStringLiteral("&Cancelar"), pnlLogin);
  botoes->addStretch();
  botoes->addWidget(btnSalvar);
  botoes->addWidget(btnCancelar);
  form->addRow(botoes);
  pnlLogin->hide();
  connect(btnSalvar, &QPushButton::clicked, this, [this] { btnSalvarClick(); });
  connect(btnCancelar, &QPushButton::clicked, this, [this] { painelInvisivel(); });
  connect(txtSenha, &QLineEdit::returnPressed, this, [this] { btnSalvarClick(); });
  setWindowState(Qt::WindowMaximized);
}

bool TformBloqueio::painelMostrado() const {
  return !pnlLogin->isHidden();
}

void TformBloqueio::painelVisivel() {
  pnlLogin->show();
  txtSenha->setFocus();
}

void TformBloqueio::painelInvisivel() {
  pnlLogin->hide();
}

void TformBloqueio::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  pnlLogin->move((width() - pnlLogin->width()) / 2, (height() - pnlLogin->height()) / 2);
}

void TformBloqueio::mousePressEvent(QMouseEvent* event) {
  painelVisivel();
  QDialog::mousePressEvent(event);
}

void TformBloqueio::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    painelInvisivel();
    return;
  }
  if (!painelMostrado()) {
    painelVisivel();
    if (!event->text().isEmpty()) txtSenha->insert(event->text());
    return;
  }
  QDialog::keyPressEvent(event);
}

void TformBloqueio::btnSalvarClick() {
  const QStringList erros = verificarSenhaBloqueio(txtUsuario->text(), administrador_, txtSenha->text());
  if (erros.isEmpty()) {
    accept();
    return;
  }
  if (core::IInteracao* i = core::contextoAtual().interacao)
    i->ocorrencias(QStringLiteral("Bloqueio"), erros);
}

}  // namespace kelpo::ui::shell
