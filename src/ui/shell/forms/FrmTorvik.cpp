#include "ui/shell/forms/FrmTorvik.h"

#include "core/base/Contexto.h"
#include "core/base/Ganchos.h"
#include "core/base/uExceptions.h"
#include "core/db/uConnection.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "core/schema/EstruturaTorvik.h"
#include "core/util/Item.h"
#include "core/util/uInicializacao.h"
#include "core/util/uRegimeEmpresa.h"
#include "core/util/uVariaveisAmbiente.h"
#include "platform/db/Connection.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/widgets/FormRegistry.h"
#include "platform/widgets/WindowMessage.h"
#include "ui/email/uThreadEmailLote.h"
#include "ui/lists/putGeral.h"
#include "ui/reports/StructFolderReport.h"
#include "ui/shell/VerificacaoVersao.h"
#include "ui/shell/forms/FrmAcesso.h"
#include "ui/shell/forms/FrmBloqueio.h"
#include "ui/update/forms/FrmAtualizarEstruturas.h"
#include "version.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QProcess>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace kelpo::ui::shell {

namespace {

// One column of the first row of a table; nullopt when the table, the row
// or the column is missing.
std::optional<QString> lerColuna(const QString& tabela, const QString& coluna) {
  db::Connection& c = core::getConnection();
  std::optional<db::Savepoint> sp;
  if (c.InTransaction()) sp.emplace(c);
  const db::ResultSet r = c.Query(QStringLiteral("select * from %1 limit 1").arg(tabela));
  if (sp) sp->release();
  if (r.rows.empty()) return std::nullopt;
  for (size_t i = 0; i < r.columns.size(); ++i)
    if (r.columns[i].name.compare(coluna, Qt::CaseInsensitive) == 0) return r.rows.front()[i].toString();
  return std::nullopt;
}

// The tile's picture: its caption over a plain colour.
QPixmap pintura(const QString& texto, QSize tamanho, QColor cor) {
  QPixmap p(tamanho);
  p.fill(cor);
  QPainter g(&p);
  g.setPen(Qt::white);
  QFont f = g.font();
  f.setBold(true);
  f.setPointSize(10);
  g.setFont(f);
  g.drawText(p.rect().adjusted(8, 8, -8, -8), Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap, texto);
  return p;
}

void abrirPorNome(const QString& classe, QWidget* dono) {
  try {
    widgets::CreateFormByName(classe, dono)->ShowModal();
  } catch (const widgets::EClassNotFound& e) {
    core::mostrarMensagem(e.Message(), QStringLiteral("Erro"));
  }
}

}  // namespace

TNewImgButton* TFormTorvik::tile(const QString& nome, const QString& texto, QSize tamanho) {
  auto* b = new TNewImgButton(this);
  b->setObjectName(nome);
  b->SetPicture(pintura(texto, tamanho, QColor(0x1f, 0x5f, 0x8b)));
  b->setEnabled(false);
  return b;
}

TFormTorvik::TFormTorvik(TLogin login, std::function<qint64()> relogio, QWidget* parent)
    : QWidget(parent), login_(std::move(login)) {
  setObjectName(QStringLiteral("FormTorvik"));
  setWindowTitle(QStringLiteral("Kelpo Gestão de Recursos Humanos"));
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(774, 553);
  setAutoFillBackground(true);
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, Qt::white);
  setPalette(paleta);

  programas_ = std::make_unique<TProgramas>();
  programas_->setModuloAtual(core::MODULO_GERAL);
  definirConfiguracoesRegionais();
  ocioso_ = std::make_unique<TControleOcioso>(std::move(relogio), this);

  const QSize modulo(147, 129), largo(193, 101);
  btnFolPag = tile(QStringLiteral("btnFolPag"), QStringLiteral("Folha de pagamento"), modulo);
  btnPontEle = tile(QStringLiteral("btnPontEle"), QStringLiteral("Ponto eletrônico"), modulo);
  btnMedSeg = tile(QStringLiteral("btnMedSeg"), QStringLiteral("Segurança e medicina do trabalho"), modulo);
  btnGestBen = tile(QStringLiteral("btnGestBen"), QStringLiteral("Gestão de benefícios"), modulo);
  btnGestPes = tile(QStringLiteral("btnGestPes"), QStringLiteral("Gestão de pessoas"), modulo);
  btnCargSal = tile(QStringLiteral("btnCargSal"), QStringLiteral("Cargos e salários"), modulo);
  btnRecSel = tile(QStringLiteral("btnRecSel"), QStringLiteral("Recrutamento e seleção"), modulo);
  btnCurTrei = tile(QStringLiteral("btnCurTrei"), QStringLiteral("Treinamento e desenvolvimento"), modulo);
  btnAdmin = tile(QStringLiteral("btnAdmin"), QStringLiteral("Administração"), largo);
  btnEsocial = tile(QStringLiteral("btnEsocial"), QStringLiteral("eSocial"), largo);
  btnWorkflow = tile(QStringLiteral("btnWorkflow"), QStringLiteral("Workflow"), largo);
  btnFormRel = tile(QStringLiteral("btnFormRel"), QStringLiteral("Formatador de relatórios"), largo);
  btnPortal = tile(QStringLiteral("btnPortal"), QStringLiteral("Portal"), largo);
  btnBi = tile(QStringLiteral("btnBi"), QStringLiteral("BI"), largo);
  tiles_ = {{btnFolPag, QStringLiteral("FP"), QStringLiteral("TFormPrincipalFP")},
            {btnPontEle, QStringLiteral("PTE"), QStringLiteral("TFormPrincipalPTE")},
            {btnMedSeg, QStringLiteral("SMT"), QStringLiteral("TFormPrincipalSMT")},
            {btnGestBen, QStringLiteral("BEN"), QStringLiteral("TFormPrincipalBEN")},
            {btnGestPes, QStringLiteral("GPE"), QStringLiteral("TFormPrincipalGPE")},
            {btnCargSal, QStringLiteral("CS"), QStringLiteral("TFormPrincipalCS")},
            {btnRecSel, QStringLiteral("SEL"), QStringLiteral("TFormPrincipalSEL")},
            {btnCurTrei, QStringLiteral("TRE"), QStringLiteral("TFormPrincipalTRE")}};

  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(0, 0, 0, 0);
  auto* corpo = new QHBoxLayout;
  auto* coluna = new QLabel(this);
  coluna->setFixedWidth(150);
  coluna->setStyleSheet(
      QStringLiteral("background: #0f3554; color: white; font-size: 18px; font-weight: bold;"));
  coluna->setText(QStringLiteral("Kelpo"));
  coluna->setAlignment(Qt::AlignCenter);
  corpo->addWidget(coluna);
  auto* grade = new QGridLayout;
  grade->setSpacing(4);
  for (int i = 0; i < 8; ++i) grade->addWidget(tiles_[size_t(i)].botao, i / 4, i % 4);
  auto* linha3 = new QHBoxLayout;
  for (auto* b : {btnAdmin, btnEsocial, btnWorkflow}) linha3->addWidget(b);
  auto* linha4 = new QHBoxLayout;
  for (auto* b : {btnFormRel, btnPortal, btnBi}) linha4->addWidget(b);
  auto* direita = new QVBoxLayout;
  direita->addLayout(grade);
  direita->addLayout(linha3);
  direita->addLayout(linha4);
  direita->addStretch();
  corpo->addLayout(direita, 1);
  raiz->addLayout(corpo, 1);

  auto* rodape = new QHBoxLayout;
  rodape->setContentsMargins(6, 2, 6, 4);
  BtnConf = new QToolButton(this);
  BtnConf->setObjectName(QStringLiteral("BtnConf"));
  BtnConf->setToolTip(QStringLiteral("Configurar banco de dados"));
  BtnConf->setText(QStringLiteral("BD"));
  BtnUsuario = new QToolButton(this);
  BtnUsuario->setObjectName(QStringLiteral("BtnUsuario"));
  BtnUsuario->setToolTip(QStringLiteral("Trocar de usuário"));
  BtnUsuario->setText(QStringLiteral("Usuário"));
  lblDescUsuario = new QLabel(QStringLiteral("Indefinido"), this);
  lblDescBancoDados = new QLabel(QStringLiteral("Indefinido"), this);
  lblDescRelease = new QLabel(QString::fromLatin1(version::kText), this);
  shpSessao = new QLabel(this);
  shpSessao->setFixedSize(16, 16);
  shpSessao->setStyleSheet(QStringLiteral("background: #e0a000; border-radius: 8px;"));
  shpSessao->hide();
  rodape->addWidget(BtnConf);
  rodape->addWidget(BtnUsuario);
  rodape->addWidget(new QLabel(QStringLiteral("Usuário"), this));
  rodape->addWidget(lblDescUsuario);
  rodape->addSpacing(12);
  rodape->addWidget(new QLabel(QStringLiteral("Banco dados"), this));
  rodape->addWidget(lblDescBancoDados);
  rodape->addWidget(shpSessao);
  rodape->addStretch();
  rodape->addWidget(new QLabel(QStringLiteral("Release"), this));
  rodape->addWidget(lblDescRelease);
  raiz->addLayout(rodape);

  tmrSession = new QTimer(this);
  tmrSession->setInterval(10000);
  connect(tmrSession, &QTimer::timeout, this, [this] { verificarSessao(); });

  for (const Tile& t : tiles_)
    connect(t.botao, &QPushButton::clicked, this, [this, t] { abrirModulo(t.codigo, t.janela); });
  connect(btnAdmin, &QPushButton::clicked, this, [this] {
    abrirPorNome(QStringLiteral("TFormPrincipalAdmin"), this);
    mostrarTipoBanco();
  });
  connect(btnEsocial, &QPushButton::clicked, this, [this] {
    if (!fFullPathESocial.trimmed().isEmpty()) QDesktopServices::openUrl(QUrl(fFullPathESocial));
  });
  connect(btnWorkflow, &QPushButton::clicked, this, [this] {
    if (fFullPathVOZ.trimmed().isEmpty()) return;
    if (!QFileInfo::exists(fFullPathVOZ)) {
      core::mostrarMensagem(
          QStringLiteral(
              "Não foi possível localizar o Tolvera no caminho especificado\n\nCaminho informado: ") +
              fFullPathVOZ,
          QStringLiteral("Atenção"));
      btnWorkflow->setEnabled(false);
      return;
    }
    QProcess::startDetached(fFullPathVOZ, {});
  });
  connect(btnFormRel, &QPushButton::clicked, this,
          [this] { abrirPorNome(QStringLiteral("TFormExplorerRelatorios"), this); });
  connect(BtnConf, &QToolButton::clicked, this,
          [this] { abrirPorNome(QStringLiteral("TFormBancoDadosLista"), this); });
  connect(BtnUsuario, &QToolButton::clicked, this, [this] { this->login(true); });
  habilitaControleVOZ();
  habilitaControleESocial();
  widgets::onWindowMessage(this, WM_INTEGRACAOWFSCHANGED, [this](const widgets::WindowMessageEvent& m) {
    const bool ativa = (m.wParam() & 0xff) != 0, caminhoValido = (m.lParam() & 0xff) != 0;
    btnWorkflow->setEnabled(ativa && caminhoValido);
    if (!caminhoValido) return;
    try {
      fFullPathVOZ =
          lerColuna(QStringLiteral("configuracao_voz"), QStringLiteral("path_voz")).value_or(QString());
    } catch (const std::exception&) {
      fFullPathVOZ.clear();
    }
  });
}

TFormTorvik::~TFormTorvik() {
  if (filaEmail_) finalizar();
  core::contextoAtual().usuario = nullptr;
}

bool TFormTorvik::login(bool showForm) {
  shpSessao->hide();
  std::unique_ptr<TUsuario> usuario;
  std::unique_ptr<core::TConnection> conexao;
  const bool ok = login_ ? login_(showForm, usuario, conexao)
                         : userLogin(QApplication::arguments().mid(1), usuario, conexao, this);
  if (!ok || !usuario) {
    shpSessao->setVisible(mostraIcon);
    return false;
  }
  programas_->setUsuarioT(usuario.get());
  usuario_ = std::move(usuario);
  if (conexao) conexao_ = std::move(conexao);
  core::contextoAtual().usuario = usuario_.get();
  setInfoLogin();
  definirModulosAtivos();
  db::Connection& c = core::getConnection();
  const TVerificacaoVersao v =
      verificarVersaoCompleta(c, QString::fromLatin1(version::kText), programas_->ModulosCheckSum(),
                              [this] { return conexao_ ? conexao_->getDataSchema() : rtl::TDateTime(); });
  if (v.terminar) {
    QApplication::exit(0);
    return false;
  }
  if (v.atualizarEstruturas) {
    // Opened by the version check, the update also brings the system reports up to date.
    auto atualizacao = widgets::Form::create<update::TFormAtualizaEstruturas>(true, false, this);
    atualizacao->ShowModal();
  }
  core::carregarMascaraDepartamento(c);
  core::carregarMascaraCentroCusto(c);
  try {
    core::checarTipoBanco(c);
  } catch (const std::exception&) {
    // an unreadable classification leaves the database undefined
  }
  tmrSession->start();
  const int tipoBanco = core::getTipoBancoSchema();
  if (tipoBanco == 2)
    core::mostrarMensagem(
        QStringLiteral("O schema do banco de dados de produção não está definido, por favor "
                       "entre em contato com o service desk."),
        QStringLiteral("Kelpo"));
  QString versaoBanco;
  try {
    const db::ResultSet r = c.Query(QStringLiteral("select versao from bancodados limit 1"));
    if (!r.rows.empty()) versaoBanco = r.rows.front()[0].toString().trimmed();
  } catch (const std::exception&) {
  }
  lblDescRelease->setText(QString::fromLatin1(version::kText) + QStringLiteral(" (") +
                          (versaoBanco == QString::fromLatin1(version::kText)
                               ? QStringLiteral("Atualizada")
                               : QStringLiteral("Não atualizada")) +
                          u')');
  // The employer's regime and the system report catalogue of this database.
  auto regime = std::make_shared<core::TRegimeEmpresa>(c);
  regime->ChecarRegimeEmpresa(c);
  core::ganchos().instalar(core::TGanchoRegimeEmpresa{regime});
  reports::structReport = std::make_unique<reports::TStructFolderReport>();
  reports::structReport->checkFoldersReports(false);
  mostrarTipoBanco();
  if (iniciaFilaEmail(tipoBanco, versaoBanco)) {
    getThreadEmailLote()->enviar(QString(), true);
    filaEmail_ = true;
  }
  HabilitarControles();
  return true;
}

void TFormTorvik::mostrarTipoBanco() {
  const int tipo = core::getTipoBancoSchema();
  shpSessao->setVisible(tipo != 1);
  shpSessao->setToolTip(tipo == 0 ? QStringLiteral("Banco de dados de teste")
                                  : QStringLiteral("Banco de dados indefinido"));
  mostraIcon = tipo != 1;
}

void TFormTorvik::setInfoLogin() {
  core::TConnection* conexao = core::oConexao;
  QString banco;
  if (conexao) {
    banco = conexao->basedados();
    const QString nome = conexao->getProviderName();
    if (!nome.trimmed().isEmpty()) {
      banco += QStringLiteral(" (") + nome;
      const QString versao = conexao->getProviderVersion();
      if (!versao.isEmpty()) banco += QStringLiteral(" v") + versao;
      banco += u')';
    }
  }
  lblDescBancoDados->setText(banco);
  lblDescUsuario->setText(usuario_->nome().trimmed() + QStringLiteral(" (") + usuario_->grupo().trimmed() +
                          u')');
}

void TFormTorvik::definirModulosAtivos() {
  programas_->checarModulosAtivos();
  QCoreApplication::processEvents();
  // The dictionary again, with the extra columns of the database just logged into.
  auto estrutura = std::make_unique<core::TEstruturaTorvik>(core::TVarianteEstrutura::Torvik);
  estrutura->montarCamposExtras();
  core::publicarDicionario(core::congelarEstrutura(std::move(estrutura)));
  QCoreApplication::processEvents();
}

void TFormTorvik::HabilitarControles() {
  const bool admin = usuario_ && usuario_->isAdmin();
  for (const Tile& t : tiles_)
    t.botao->setEnabled(usuario_ && !admin && programas_->temModuloAtivo(t.codigo));
  btnAdmin->setEnabled(usuario_ != nullptr);
  BtnConf->setEnabled(true);
  BtnUsuario->setEnabled(true);
  habilitaControleVOZ();
  habilitaControleESocial();
  habilitaFormatadorRel();
}

void TFormTorvik::habilitaControleESocial() {
  btnEsocial->setEnabled(false);
  fFullPathESocial.clear();
  if (!usuario_) return;
  try {
    const auto url = lerColuna(QStringLiteral("configuracoes"), QStringLiteral("url_kelpoesocial"));
    if (url && !url->trimmed().isEmpty()) {
      fFullPathESocial = url->trimmed();
      btnEsocial->setEnabled(true);
    }
  } catch (const std::exception&) {
    fFullPathESocial.clear();
  }
}

void TFormTorvik::habilitaControleVOZ() {
  btnWorkflow->setEnabled(false);
  fFullPathVOZ.clear();
  if (!usuario_) return;
  try {
    const auto ativo = lerColuna(QStringLiteral("configuracao_voz"), QStringLiteral("ativo"));
    const auto caminho = lerColuna(QStringLiteral("configuracao_voz"), QStringLiteral("path_voz"));
    if (ativo && ativo->trimmed() == u"1" && caminho && QFileInfo(caminho->trimmed()).isFile()) {
      fFullPathVOZ = caminho->trimmed();
      btnWorkflow->setEnabled(true);
    }
  } catch (const std::exception&) {
    fFullPathVOZ.clear();
  }
}

void TFormTorvik::alertarVersaoBetaRC() {
  const QString aviso = avisoVersaoBetaRC(QString::fromLatin1(version::kText));
  if (!aviso.isEmpty()) core::mostrarMensagem(aviso, QStringLiteral("ATENÇÃO"));
}

void definirConfiguracoesRegionais() {
  core::setVariaveisAmbiente();
  rtl::TStringList meses;
  putMeses(meses);
  rtl::TFormatSettings& formatos = rtl::FormatSettings();
  for (int mes = 1; mes <= 12; ++mes) {
    const QString nome = core::getDescricao(QString::number(mes), &meses);
    if (nome.isEmpty()) continue;
    formatos.LongMonthNames[size_t(mes - 1)] = nome;
    formatos.ShortMonthNames[size_t(mes - 1)] = nome.left(3);
  }
}

void TFormTorvik::habilitaFormatadorRel() {
  btnFormRel->setEnabled(false);
  if (!usuario_) return;
  try {
    const db::ResultSet r = core::getConnection().Query(
        QStringLiteral(
            "select acesso from grupos_acessos where codModulo = 'GR' and rotina = 'formatador_relatorio' "
            "and idGrupo = :grupo and operacao = 'ACE'"),
        {{QStringLiteral("grupo"), usuario_->idGrupo()}});
    btnFormRel->setEnabled(!r.rows.empty() && r.rows.front()[0].toString().trimmed() == u"1");
  } catch (const std::exception&) {
    btnFormRel->setEnabled(false);
  }
}

void TFormTorvik::abrirModulo(const QString& codigo, const QString& classeJanela) {
  programas_->setModuloAtual(codigo);
  try {
    abrirPorNome(classeJanela, this);
  } catch (...) {
    programas_->setModuloAtual(core::MODULO_GERAL);
    throw;
  }
  programas_->setModuloAtual(core::MODULO_GERAL);
}

void TFormTorvik::verificarSessao() {
  if (!ocioso_->deveBloquear(core::getSessionTimeout())) return;
  if (formBloqueio_) {
    formBloqueio_->painelInvisivel();
    return;
  }
  tmrSession->stop();
  auto bloqueio = std::make_unique<TformBloqueio>(usuario_ ? usuario_->login() : QString(),
                                                  usuario_ && usuario_->isAdmin(), this);
  formBloqueio_ = bloqueio.get();
  bloqueio->exec();
  bloqueio.reset();
  formBloqueio_ = nullptr;
  ocioso_->registrarEntrada();
  tmrSession->start();
}

void TFormTorvik::keyPressEvent(QKeyEvent* event) {
  // Module maintenance is the built-in administrator's alone.
  if (event->key() == Qt::Key_F7 && (event->modifiers() & Qt::AltModifier) && usuario_ &&
      usuario_->isAdmin()) {
    abrirPorNome(QStringLiteral("TFormManutencaoModulos"), this);
    definirModulosAtivos();
    verificarVersaoCompleta(core::getConnection(), QString::fromLatin1(version::kText),
                            programas_->ModulosCheckSum(),
                            [this] { return conexao_ ? conexao_->getDataSchema() : rtl::TDateTime(); });
    HabilitarControles();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TFormTorvik::closeEvent(QCloseEvent* event) {
  if (core::perguntar(QStringLiteral("Quer realmente sair do aplicativo ?"), QStringLiteral("Confirmação"),
                      core::TResposta::Nao) != core::TResposta::Sim) {
    event->ignore();
    return;
  }
  if (filaEmail_) {
    finalizar();
    filaEmail_ = false;
  }
  event->accept();
}

}  // namespace kelpo::ui::shell
