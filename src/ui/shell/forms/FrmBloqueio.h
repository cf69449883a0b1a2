// The idle lock: covers the screen until the logged user types the
// password again; the session stays as it was.
#pragma once

#include <QDialog>

class QFrame;
class QLineEdit;
class QPushButton;

namespace kelpo::ui::shell {

class TformBloqueio : public QDialog {
 public:
  // `login`: the logged user's; `administrador`: the built-in one, who
  // unlocks with the master password.
  TformBloqueio(const QString& login, bool administrador, QWidget* parent = nullptr);

  void painelVisivel();
  void painelInvisivel();
  bool painelMostrado() const;
  void btnSalvarClick();

  QFrame* pnlLogin;
  QLineEdit* txtUsuario;
  QLineEdit* txtSenha;
  QPushButton* btnSalvar;
  QPushButton* btnCancelar;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void reject() override {}  // no way out but the password

 private:
  bool administrador_;
};

}  // namespace kelpo::ui::shell
