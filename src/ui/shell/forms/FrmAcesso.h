// The login dialog: the database of Config.ini to work in, the login and
// password, the last login and database remembered per user, and "-user="
// and "-pwd=" arguments to prefill them.
#pragma once

#include "core/db/Connection.h"
#include "ui/access/uUsuario.h"
#include "ui/forms/FrmModelo.h"

#include <QStringList>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace kelpo::ui::shell {

class TFormAcesso : public TFormModelo {
 public:
  // `argumentos`: the program's arguments after its name.
  explicit TFormAcesso(const QStringList& argumentos = {}, QWidget* parent = nullptr);
  ~TFormAcesso() override;

  QComboBox* cmbdb;
  QToolButton* btnCadastroBancoDeDados;
  QLineEdit* txtUsuario;
  QLineEdit* txtSenha;
  QLabel* lblRelease;
  QLabel* lblLdapSemSenha;
  QLabel* eliminarSessao;

  // The checks of OK; on success the user and the connection wait to be taken.
  bool isValidLogin(bool showMessage);
  std::unique_ptr<TUsuario> takeUsuario() { return std::move(usuario_); }
  // The connection of the chosen database, now the default one.
  std::unique_ptr<core::TConnection> takeConexao() { return std::move(conexaoLocal_); }
  void cmbdbChange();
  void btnCadastroBancoDeDadosClick();

 protected:
  void FormCreate() override;
  void FormActivate() override;
  void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
  void btnSalvarClick() override;
  void btnCancelarClick() override;

 private:
  void carregarInformacoes();
  void preencherBancos(const QString& selecionar);
  void checarUsuarios();
  // An empty schema gets the essential structure first; false when the
  // structure could not be built and the program must end.
  bool verificarVersaoEssencial();

  QStringList argumentos_;
  bool loginPorParametro = false;
  std::unique_ptr<core::TConnection> conexaoLocal_;
  core::TConnection* oldConnection = nullptr;
  QString erroConexao;
  std::unique_ptr<TUsuario> usuario_;
};

// Shows the login dialog; true when it closed with a user logged in, who is
// then in `usuario` with the connection in `conexao`. Otherwise the default
// connection of before comes back.
bool userLogin(const QStringList& argumentos, std::unique_ptr<TUsuario>& usuario,
               std::unique_ptr<core::TConnection>& conexao, QWidget* parent = nullptr);

}  // namespace kelpo::ui::shell
