#include "ui/shell/forms/FrmBancoDados.h"

#include "core/base/ApiUtil.h"
#include "core/base/Contexto.h"
#include "core/base/uExceptions.h"
#include "platform/rtl/IniFile.h"
#include "platform/widgets/FormRegistry.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelpo::ui::shell {

namespace {

// This program's database is PostgreSQL; its sections carry the tag the
// connection layer knows it by.
const QString kTagPostgres = core::BANCO_ORACLE10;

}  // namespace

TFormConexao::TFormConexao(QWidget* parent) : TFormModelo(parent) {
  setObjectName(QStringLiteral("FormConexao"));
  setWindowTitle(QStringLiteral("Conexão"));
  resize(332, 256);
  auto* layout = new QVBoxLayout(client());
  auto* grupoBanco = new QGroupBox(QStringLiteral("Banco de dados"), client());
  cmbBanco = new QComboBox(grupoBanco);
  cmbBanco->addItem(QStringLiteral("PostgreSQL"), kTagPostgres);
  (new QVBoxLayout(grupoBanco))->addWidget(cmbBanco);
  layout->addWidget(grupoBanco);
  auto* grupoNome = new QGroupBox(QStringLiteral("Informe o nome do banco de dados"), client());
  txtDatabase = new QLineEdit(grupoNome);
  (new QVBoxLayout(grupoNome))->addWidget(txtDatabase);
  layout->addWidget(grupoNome);
  auto* grupo = new QGroupBox(client());
  auto* form = new QFormLayout(grupo);
  txtServidor = new QLineEdit(grupo);
  txtPorta = new QLineEdit(grupo);
  txtUsuario = new QLineEdit(grupo);
  txtSenha = new QLineEdit(grupo);
  txtSenha->setEchoMode(QLineEdit::Password);
  txtSchema = new QLineEdit(grupo);
  form->addRow(QStringLiteral("Servidor"), txtServidor);
  form->addRow(QStringLiteral("Porta"), txtPorta);
  form->addRow(QStringLiteral("Usuário para acesso"), txtUsuario);
  form->addRow(QStringLiteral("Senha"), txtSenha);
  form->addRow(QStringLiteral("Schema"), txtSchema);
  layout->addWidget(grupo);
  btnSalvar->setText(QStringLiteral("&OK"));
  btnTestar = new QPushButton(QStringLiteral("&Testar"), this);
  addBotao(btnTestar, btnSalvar);
  connect(btnTestar, &QPushButton::clicked, this, [this] {
    if (testConnection())
      core::mostrarMensagem(QStringLiteral("Conexão efetuada com sucesso."), windowTitle());
  });
}

QString TFormConexao::providerTag() const {
  return cmbBanco->currentData().toString();
}

bool TFormConexao::testConnection() {
  db::ConnectionParams p;
  p.host = txtServidor->text().trimmed();
  p.port = txtPorta->text().trimmed().toInt();
  p.database = txtDatabase->text().trimmed();
  p.user = txtUsuario->text().trimmed();
  p.password = txtSenha->text();
  p.schema = txtSchema->text().trimmed();
  try {
    return conexaoLocal.test(p);
  } catch (const std::exception& e) {
    core::mostrarMensagem(core::exceptionMessage(e), QStringLiteral("Conexão"));
    return false;
  }
}

void TFormConexao::btnSalvarClick() {
  if (txtDatabase->text().trimmed().isEmpty()) {
    core::mostrarMensagem(QStringLiteral("O nome do banco de dados deve ser informado."),
                          QStringLiteral("Conexão"));
    txtDatabase->setFocus();
    return;
  }
  if (testConnection()) SetModalResult(widgets::mrOk);
}

TFormBancoDadosLista::TFormBancoDadosLista(QWidget* parent) : TFormModelo(parent) {
  setObjectName(QStringLiteral("FormBancoDadosLista"));
  setWindowTitle(QStringLiteral("Banco de dados"));
  auto* layout = new QVBoxLayout(client());
  lstBancos = new QListWidget(client());
  layout->addWidget(lstBancos);
  QStringList secoes;
  core::putDatabaseList(secoes);
  lstBancos->addItems(secoes);
  if (!secoes.isEmpty()) lstBancos->setCurrentRow(0);
  btnIncluir = new QPushButton(QStringLiteral("&Incluir"), this);
  btnExcluir = new QPushButton(QStringLiteral("&Excluir"), this);
  btnSelecionar = new QPushButton(QStringLiteral("&Selecionar"), this);
  addBotao(btnIncluir, btnSalvar);
  addBotao(btnExcluir, btnSalvar);
  addBotao(btnSelecionar, btnSalvar);
  btnSalvar->hide();
  btnCancelar->setText(QStringLiteral("&Fechar"));
  setProperty("db", db());
  connect(lstBancos, &QListWidget::currentRowChanged, this, [this] { setProperty("db", db()); });
  connect(btnIncluir, &QPushButton::clicked, this, [this] { btnIncluirClick(); });
  connect(btnExcluir, &QPushButton::clicked, this, [this] { btnExcluirClick(); });
  connect(btnSelecionar, &QPushButton::clicked, this, [this] { SetModalResult(widgets::mrOk); });
}

QString TFormBancoDadosLista::db() const {
  return lstBancos->currentItem() ? lstBancos->currentItem()->text() : QString();
}

void TFormBancoDadosLista::btnIncluirClick() {
  auto editor = widgets::Form::create<TFormConexao>(this);
  editor->txtServidor->setText(core::getNomeComputador());
  if (aoAbrirEditor) aoAbrirEditor(*editor);
  if (editor->ShowModal() != widgets::mrOk) return;
  const QString nome = editor->txtDatabase->text().trimmed();
  core::gravarSecaoBanco(nome, editor->providerTag(), editor->txtServidor->text().trimmed(),
                         editor->txtPorta->text().trimmed(), editor->txtUsuario->text().trimmed(),
                         editor->txtSchema->text().trimmed(), editor->txtSenha->text());
  lstBancos->addItem(nome);
  lstBancos->setCurrentRow(lstBancos->count() - 1);
}

void TFormBancoDadosLista::btnExcluirClick() {
  const QString atual = db();
  if (atual.isEmpty()) return;
  if (core::perguntar(QStringLiteral("Confirma a exclusão do registro?"), QStringLiteral("Confirmação"),
                      core::TResposta::Nao) != core::TResposta::Sim)
    return;
  rtl::TIniFile ini(core::arquivoConfiguracao());
  ini.EraseSection(atual);
  delete lstBancos->takeItem(lstBancos->currentRow());
  setProperty("db", db());
}

void registrarFormulariosBancoDados() {
  widgets::RegisterFormClass<TFormBancoDadosLista>(QStringLiteral("TFormBancoDadosLista"));
  widgets::RegisterFormClass<TFormConexao>(QStringLiteral("TFormConexao"));
}

}  // namespace kelpo::ui::shell
