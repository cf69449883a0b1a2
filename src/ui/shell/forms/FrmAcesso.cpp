#include "ui/shell/forms/FrmAcesso.h"

#include "core/base/Contexto.h"
#include "core/base/InterfaceProgramas.h"
#include "core/base/uExceptions.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "core/sync/TDBPostgresAnalyser.h"
#include "core/sync/forms/ProgressoAnaliseJanela.h"
#include "platform/db/Connection.h"
#include "platform/rtl/UserSettings.h"
#include "platform/widgets/FormRegistry.h"
#include "platform/widgets/ProgressDialog.h"
#include "ui/shell/Acesso.h"
#include "ui/shell/forms/Logomarca.h"
#include "version.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace kelpo::ui::shell {

namespace {

const QString kChave = QStringLiteral("\\Software\\Marvi\\Kelpo");

}  // namespace

TFormAcesso::TFormAcesso(const QStringList& argumentos, QWidget* parent)
    : TFormModelo(parent), argumentos_(argumentos) {
  setObjectName(QStringLiteral("FormAcesso"));
  setWindowTitle(QStringLiteral("Acesso de Usuário"));
  resize(400, 395);
  auto* layout = new QVBoxLayout(client());
  auto* logo = new QLabel(client());
  logo->setObjectName(QStringLiteral("imgLogo"));
  logo->setFixedHeight(180);
  logo->setAlignment(Qt::AlignCenter);
  logo->setText(QStringLiteral("Kelpo"));
  carregarLogoProduto(logo);
  layout->addWidget(logo);
  lblRelease = new QLabel(client());
  lblRelease->setAlignment(Qt::AlignRight);
  layout->addWidget(lblRelease);

  auto* grupoBanco = new QGroupBox(QStringLiteral("Banco de dados"), client());
  auto* linhaBanco = new QHBoxLayout(grupoBanco);
  cmbdb = new QComboBox(grupoBanco);
  cmbdb->setObjectName(QStringLiteral("cmbdb"));
  btnCadastroBancoDeDados = new QToolButton(grupoBanco);
  btnCadastroBancoDeDados->setObjectName(QStringLiteral("btnCadastroBancoDeDados"));
  btnCadastroBancoDeDados->setToolTip(QStringLiteral("Cadastro de banco de dados"));
  btnCadastroBancoDeDados->setText(QStringLiteral("..."));
  linhaBanco->addWidget(cmbdb, 1);
  linhaBanco->addWidget(btnCadastroBancoDeDados);
  layout->addWidget(grupoBanco);

  auto* grupoAcesso = new QGroupBox(QStringLiteral("Informações de acesso"), client());
  auto* form = new QFormLayout(grupoAcesso);
  txtUsuario = new QLineEdit(grupoAcesso);
  txtUsuario->setObjectName(QStringLiteral("txtUsuario"));
  txtSenha = new QLineEdit(grupoAcesso);
  txtSenha->setObjectName(QStringLiteral("txtSenha"));
  txtSenha->setEchoMode(QLineEdit::Password);
  form->addRow(QStringLiteral("Usuário"), txtUsuario);
  form->addRow(QStringLiteral("Senha"), txtSenha);
  lblLdapSemSenha = new QLabel(grupoAcesso);
  lblLdapSemSenha->hide();
  eliminarSessao = new QLabel(grupoAcesso);
  eliminarSessao->setObjectName(QStringLiteral("eliminarSessao"));
  eliminarSessao->setFixedSize(8, 8);
  eliminarSessao->setStyleSheet(QStringLiteral("background: yellow; border-radius: 4px;"));
  eliminarSessao->hide();
  form->addRow(eliminarSessao);
  layout->addWidget(grupoAcesso);
  btnSalvar->setText(QStringLiteral("&Ok"));
  connect(cmbdb, &QComboBox::currentIndexChanged, this, [this] { cmbdbChange(); });
  connect(btnCadastroBancoDeDados, &QToolButton::clicked, this, [this] { btnCadastroBancoDeDadosClick(); });
  connect(txtSenha, &QLineEdit::returnPressed, this, [this] { btnSalvarClick(); });
}

TFormAcesso::~TFormAcesso() = default;

void TFormAcesso::preencherBancos(const QString& selecionar) {
  const QSignalBlocker bloqueio(cmbdb);
  QStringList lista;
  const int ultimo = core::putDatabaseList(lista);
  cmbdb->clear();
  cmbdb->addItems(lista);
  int indice = lista.indexOf(selecionar);
  if (indice < 0) indice = ultimo;
  if (indice < 0 && lista.size() == 1) indice = 0;
  cmbdb->setCurrentIndex(indice);
}

void TFormAcesso::FormCreate() {
  TFormModelo::FormCreate();
  lblRelease->setText(QStringLiteral("Release: ") + QString::fromLatin1(version::kText));
  oldConnection = core::oConexao;
  preencherBancos({});
  carregarInformacoes();
  cmbdbChange();
}

void TFormAcesso::carregarInformacoes() {
  rtl::UserSettings registro;
  if (registro.OpenKey(kChave, true)) {
    if (registro.ValueExists(u"UltimoUsuario")) txtUsuario->setText(registro.ReadString(u"UltimoUsuario"));
    if (registro.ValueExists(u"LastDatabase")) {
      const int i = cmbdb->findText(registro.ReadString(u"LastDatabase"));
      if (i >= 0) {
        const QSignalBlocker bloqueio(cmbdb);
        cmbdb->setCurrentIndex(i);
      }
    }
  }
  loginPorParametro = !argumentos_.isEmpty();
  for (const QString& a : argumentos_) {
    if (a.toLower().startsWith(u"-user="))
      txtUsuario->setText(a.mid(6).trimmed());
    else if (a.toLower().startsWith(u"-pwd="))
      txtSenha->setText(a.mid(5).trimmed());
  }
}

void TFormAcesso::cmbdbChange() {
  lblLdapSemSenha->hide();
  if (conexaoLocal_ && core::oConexao == conexaoLocal_.get() && oldConnection)
    oldConnection->setDefaultConnection();
  conexaoLocal_.reset();
  erroConexao.clear();
  if (cmbdb->currentText().trimmed().isEmpty()) return;
  auto conexao = std::make_unique<core::TConnection>();
  try {
    conexao->connect(cmbdb->currentText());
  } catch (const std::exception& e) {
    erroConexao = core::exceptionMessage(e);
    return;
  }
  conexao->setDefaultConnection();
  conexaoLocal_ = std::move(conexao);
  // A password is always asked for: the directory login without one would
  // bind anonymously.
  txtSenha->setEnabled(true);
}

void TFormAcesso::FormActivate() {
  TFormModelo::FormActivate();
  if (cmbdb->count() == 0) {
    core::mostrarMensagem(QStringLiteral("Não há banco de dados cadastrado. Iremos fazer isso agora."),
                          QStringLiteral("Banco de dados"));
    btnCadastroBancoDeDadosClick();
    if (cmbdb->count() == 0) {
      core::mostrarMensagem(
          QStringLiteral("Nenhum banco de dados foi informado, a aplicação será finalizada."),
          QStringLiteral("Banco de dados"));
      SetModalResult(widgets::mrCancel);
      return;
    }
  }
  if (cmbdb->currentIndex() < 0 || txtUsuario->text().trimmed().isEmpty())
    txtUsuario->setFocus();
  else if (txtSenha->isEnabled())
    txtSenha->setFocus();
  else
    btnSalvar->setFocus();
}

void TFormAcesso::FormKeyDown(int& key, Qt::KeyboardModifiers shift) {
  if (key == Qt::Key_F7 && (shift & Qt::AltModifier)) {
    eliminarSessao->show();
    key = 0;
    return;
  }
  TFormModelo::FormKeyDown(key, shift);
}

void TFormAcesso::btnCadastroBancoDeDadosClick() {
  QString atual = cmbdb->currentText();
  try {
    std::unique_ptr<widgets::Form> lista =
        widgets::CreateFormByName(QStringLiteral("TFormBancoDadosLista"), this);
    lista->ShowModal();
    const QVariant db = lista->property("db");
    if (db.isValid() && !db.toString().isEmpty()) atual = db.toString();
  } catch (const widgets::EClassNotFound& e) {
    core::mostrarMensagem(e.Message(), QStringLiteral("Erro"));
  }
  preencherBancos(atual);
  cmbdbChange();
}

void TFormAcesso::checarUsuarios() {
  const db::ResultSet r =
      conexaoLocal_->getConnection()->Query(QStringLiteral("select 1 from usuarios limit 1"));
  if (!r.rows.empty()) return;
  core::mostrarMensagem(QStringLiteral("Não há usuário cadastrado. Iremos fazer isso agora."),
                        QStringLiteral("Usuários"));
  try {
    std::unique_ptr<widgets::Form> lista =
        widgets::CreateFormByName(QStringLiteral("TFormUsuariosLista"), this);
    lista->ShowModal();
  } catch (const widgets::EClassNotFound& e) {
    core::mostrarMensagem(e.Message(), QStringLiteral("Erro"));
    return;
  }
  // Only the login is carried over: the new user types the password.
  const db::ResultSet novo = conexaoLocal_->getConnection()->Query(
      QStringLiteral("select usuario from usuarios order by id desc limit 1"));
  if (!novo.rows.empty()) txtUsuario->setText(novo.rows.front()[0].toString().trimmed());
}

bool TFormAcesso::verificarVersaoEssencial() {
  const std::shared_ptr<const core::TDatabase> dicionario = core::dicionarioPublicado();
  if (!dicionario) return true;  // nothing yet to check against
  db::Connection& conexao = *conexaoLocal_->getConnection();
  core::TDBPostgresAnalyser analisador(conexao, dicionario.get());
  if (analisador.tableExists(QStringLiteral("bancoDados"))) return true;
  core::mostrarMensagem(QStringLiteral("O sistema fará a checagem da estrutura essencial dos dados agora."),
                        QStringLiteral("Informação"));
  if (core::programasI) core::programasI->setModuloAtual(core::MODULO_GERAL);
  QString falhaEstrutura;
  {
    widgets::ProgressDialog janela(this);
    janela.SetWorker([&](widgets::ProgressDialog& d) {
      core::TProgressoAnaliseJanela progresso(d);
      analisador.setProgresso(&progresso);
      try {
        analisador.analyse(false, true);
      } catch (const core::EDBStructureException& e) {
        falhaEstrutura = e.Message();
      }
      analisador.setProgresso(nullptr);
    });
    janela.ShowModal();
  }
  core::TListaOcorrencias avisos;
  for (const QString& linha : analisador.Ocorrencias()) avisos << core::TMensagemOcorrencia{linha, {}};
  if (!falhaEstrutura.isEmpty()) {
    avisos << core::TMensagemOcorrencia{falhaEstrutura, {}};
    core::mostrarOcorrencias(nullptr, &avisos, nullptr, QString(), true);
    return false;
  }
  if (analisador.isErrorAnalyse()) {
    avisos << core::TMensagemOcorrencia{
        QStringLiteral("Ocorreu uma falha na atualização da estrutura de dados:"),
        {analisador.getErrorMessage()}};
    core::mostrarOcorrencias(&avisos, nullptr, nullptr, QString(), true);
  } else {
    core::mostrarOcorrencias(nullptr, &avisos, nullptr, QString(), true);
  }
  return true;
}

bool TFormAcesso::isValidLogin(bool showMessage) {
  if (cmbdb->currentIndex() < 0 || cmbdb->currentText().trimmed().isEmpty()) {
    if (showMessage)
      core::mostrarMensagem(QStringLiteral("É necessário selecionar o banco de dados!"),
                            QStringLiteral("Acesso inválido"));
    return false;
  }
  if (!conexaoLocal_) {
    if (showMessage && !erroConexao.isEmpty()) core::mostrarMensagem(erroConexao, QStringLiteral("Conexão"));
    return false;
  }
  if (!verificarVersaoEssencial()) {
    QCoreApplication::exit(1);
    return false;
  }
  checarUsuarios();
  TResultadoLogin r = validarLogin(txtUsuario->text(), txtSenha->text());
  if (eliminarSessao->isVisible()) {
    try {
      std::unique_ptr<widgets::Form> sessoes =
          widgets::CreateFormByName(QStringLiteral("TFormSessoesAtivas"), this);
      sessoes->ShowModal();
    } catch (const widgets::EClassNotFound& e) {
      core::mostrarMensagem(e.Message(), QStringLiteral("Erro"));
    }
    eliminarSessao->hide();
  }
  if (!r.ok()) {
    if (showMessage) {
      if (core::IInteracao* i = core::contextoAtual().interacao) i->ocorrencias(r.titulo, r.erros);
    }
    if (r.erros == QStringList{QStringLiteral("Usuário inativo!")}) txtUsuario->selectAll();
    return false;
  }
  rtl::UserSettings registro;
  if (registro.OpenKey(kChave, true)) {
    registro.WriteString(u"UltimoUsuario", txtUsuario->text());
    registro.WriteString(u"LastDatabase", cmbdb->currentText());
    registro.Sync();
  }
  usuario_ = std::move(r.usuario);
  return true;
}

void TFormAcesso::btnSalvarClick() {
  if (isValidLogin(true)) SetModalResult(widgets::mrOk);
}

void TFormAcesso::btnCancelarClick() {
  SetModalResult(widgets::mrCancel);
}

bool userLogin(const QStringList& argumentos, std::unique_ptr<TUsuario>& usuario,
               std::unique_ptr<core::TConnection>& conexao, QWidget* parent) {
  core::TConnection* anterior = core::oConexao;
  auto dialogo = widgets::Form::create<TFormAcesso>(argumentos, parent);
  if (dialogo->ShowModal() == widgets::mrOk) {
    usuario = dialogo->takeUsuario();
    conexao = dialogo->takeConexao();
    if (conexao) conexao->setDefaultConnection();
    return usuario != nullptr;
  }
  dialogo.reset();
  if (anterior) anterior->setDefaultConnection();
  return false;
}

}  // namespace kelpo::ui::shell
