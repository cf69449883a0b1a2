// The database sections of Config.ini: the list that adds and deletes them
// and the editor that asks for one connection's settings and tests them.
#pragma once

#include "core/db/Connection.h"
#include "ui/forms/FrmModelo.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kelpo::ui::shell {

class TFormConexao : public TFormModelo {
 public:
  explicit TFormConexao(QWidget* parent = nullptr);

  QComboBox* cmbBanco;
  QLineEdit *txtDatabase, *txtServidor, *txtPorta, *txtUsuario, *txtSenha, *txtSchema;
  QPushButton* btnTestar;

  QString providerTag() const;
  // The settings as typed, tried on a session of their own; a failure is
  // shown and answers false.
  bool testConnection();

 protected:
  void btnSalvarClick() override;

 private:
  core::TConnection conexaoLocal;
};

class TFormBancoDadosLista : public TFormModelo {
 public:
  explicit TFormBancoDadosLista(QWidget* parent = nullptr);

  QListWidget* lstBancos;
  QPushButton *btnIncluir, *btnExcluir, *btnSelecionar;
  // The database of the current row (also the property "db", which the
  // login dialog reads).
  QString db() const;
  void btnIncluirClick();
  void btnExcluirClick();
  // The editor the list opens; tests fill it before it shows.
  std::function<void(TFormConexao&)> aoAbrirEditor;
};

// Registers the two screens by class name.
void registrarFormulariosBancoDados();

}  // namespace kelpo::ui::shell
