// The master-password prompt: some routines go on only after the master
// password is typed. The prompt itself is not subject to access rights.
#pragma once

#include "ui/forms/FrmModelo.h"

class QLineEdit;

namespace kelpo::ui::update {

class TFormSenhaMestre : public TFormModelo {
  Q_OBJECT

 public:
  explicit TFormSenhaMestre(QWidget* parent = nullptr);

  QLineEdit* txtSenha;
  // Closes with OK when the typed text is the master password; otherwise
  // "Senha inválida" and the prompt stays open.
  void validar();

 protected:
  void FormCreate() override;
  void btnSalvarClick() override { validar(); }
};

// Shows the prompt; true only when it closed with the right password.
bool getSenhaMestre();

}  // namespace kelpo::ui::update
