#include "ui/shell/forms/FrmPrincipalAdmin.h"

#include "core/base/Contexto.h"
#include "core/base/InterfaceProgramas.h"
#include "core/db/uConnection.h"
#include "core/util/uRegimeEmpresa.h"
#include "platform/widgets/FormRegistry.h"
#include "platform/widgets/ImageLists.h"
#include "platform/widgets/WindowMessage.h"
#include "ui/access/uUsuario.h"
#include "ui/esocial/uStatusESocial.h"
#include "ui/menus/forms/CriarMenu.h"
#include "ui/menus/uEstruturaAcesso.h"
#include "ui/shell/forms/ExceptionsTorvik.h"
#include "ui/shell/forms/FrmModeloModulo.h"
#include "ui/shell/forms/Logomarca.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace kelpo::ui::shell {

namespace {

TUsuario* usuarioAtual() {
  return dynamic_cast<TUsuario*>(core::contextoAtual().usuario);
}

struct TBotaoAdmin {
  const char* nome;
  const char* dica;
  int icone;
};

constexpr TBotaoAdmin kBotoes[] = {
    {"btnHierarquias", "Hierarquia empresarial", 22},
    {"btnDepartamentos", "Departamentos", 12},
    {"btnCargos", "Cargos", 10},
    {"btnFeriados", "Tabela de feriados", 86},
    {"btnLayouts", "Layouts de Entrada e Saída", 24},
    {"btnMonitorEmail", "Monitor de envio de e-mails", 90},
    {"btnAcessos", "Definição de acessos", 122},
    {"btnEstrutura", "Checar estrutura do banco de dados", 62},
    {"btnFechar", "Fechar módulo", 36},
};

// Clears the indicator and draws the icon of imgIcones in it.
void desenharIndicador(QLabel* indicador, int icone, const QString& dica) {
  indicador->clear();
  indicador->setProperty("imagemIndice", icone);
  indicador->setPixmap(widgets::imagem(widgets::Imagens::imgIcones, icone).pixmap(16, 16));
  indicador->setToolTip(dica);
}

}  // namespace

TFormPrincipalAdmin::TFormPrincipalAdmin(QWidget* parent) : widgets::Form(parent) {
  setObjectName(QStringLiteral("FormPrincipalAdmin"));
  setWindowState(Qt::WindowMaximized);
  QString regime;
  try {
    regime = core::getRegimeEmpresa(core::getConnection())->getDescPublica();
  } catch (const std::exception&) {
  }
  setWindowTitle(QStringLiteral("Kelpo: Cadastros Básicos") + regime);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  ToolBar1 = new QToolBar(this);
  ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
  ToolBar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  for (const TBotaoAdmin& b : kBotoes) {
    auto* botao = new QToolButton(ToolBar1);
    botao->setObjectName(QString::fromLatin1(b.nome));
    botao->setText(QString::fromUtf8(b.dica));
    botao->setToolTip(QString::fromUtf8(b.dica));
    botao->setProperty("imagemIndice", b.icone);
    ToolBar1->addWidget(botao);
  }
  btnFechar = ToolBar1->findChild<QToolButton*>(QStringLiteral("btnFechar"));
  connect(btnFechar, &QToolButton::clicked, this, [this] { SetModalResult(widgets::mrCancel); });
  layout->addWidget(ToolBar1);
  layout->addStretch(1);

  auto* rodape = new QWidget(this);
  auto* linhaRodape = new QHBoxLayout(rodape);
  linhaRodape->setContentsMargins(4, 0, 4, 2);
  imgLogo = new QLabel(rodape);
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  carregarLogomarca(imgLogo);
  linhaRodape->addWidget(imgLogo, 0, Qt::AlignBottom);
  linhaRodape->addStretch(1);
  lblAmbienteDesativado = new QLabel(
      QStringLiteral("Ambiente eSocial desativado. Nenhuma informação disponível para o serviço atualmente."),
      rodape);
  lblAmbienteDesativado->setObjectName(QStringLiteral("lblAmbienteDesativado"));
  linhaRodape->addWidget(lblAmbienteDesativado);
  pnlStatusESocial = new QWidget(rodape);
  pnlStatusESocial->setObjectName(QStringLiteral("pnlStatusESocial"));
  auto* grade = new QGridLayout(pnlStatusESocial);
  const auto linha = [&](int i, const QString& titulo, QLabel*& indicador, QLabel*& texto, const char* nome) {
    indicador = new QLabel(pnlStatusESocial);
    indicador->setFixedSize(16, 16);
    texto = new QLabel(QStringLiteral("Sem informações..."), pnlStatusESocial);
    texto->setObjectName(QString::fromLatin1(nome));
    grade->addWidget(indicador, i, 0);
    grade->addWidget(new QLabel(titulo, pnlStatusESocial), i, 1);
    grade->addWidget(texto, i, 2);
    for (QLabel* l : {indicador, texto}) {
      l->setCursor(Qt::PointingHandCursor);
      l->setProperty("abrePortal", true);
      l->installEventFilter(this);
    }
  };
  linha(0, QStringLiteral("Serviço eSocial:"), imgServico, lbleSocialIniciadoEm, "lbleSocialIniciadoEm");
  linha(1, QStringLiteral("Última execução:"), imgUltimaExecucao, lbleSocialUltimaExecucao,
        "lbleSocialUltimaExecucao");
  linha(2, QStringLiteral("Próxima execução:"), imgProximaExecucao, LbleSocialProximaExecucao,
        "LbleSocialProximaExecucao");
  pnlStatusESocial->hide();
  linhaRodape->addWidget(pnlStatusESocial);
  layout->addWidget(rodape);
  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  layout->addWidget(StatusBar1);

  ambienteESocialAtivo = [] { return esocial::TStatuseSocial::GetInstance()->ambienteAtivo(); };
  manipuladorAnterior_ = widgets::SetExceptionHandler(&ApplicationException);
  widgets::onWindowMessage(this, WM_ATUALIZAR_MENU, [this](const auto&) { atualizarMenu(); });
  widgets::PostWindowMessage(this, WM_ATUALIZAR_MENU);

  if (TUsuario* u = usuarioAtual(); u && u->isAdmin())
    for (const char* nome : {"btnFeriados", "btnCargos", "btnDepartamentos", "btnLayouts", "btnMonitorEmail"})
      ToolBar1->findChild<QToolButton*>(QString::fromLatin1(nome))->setEnabled(false);

  tmrStatusESocial = new QTimer(this);
  tmrStatusESocial->setInterval(300);
  connect(tmrStatusESocial, &QTimer::timeout, this, [this] { verificarStatusESocial(); });
  tmrStatusESocial->start();
}

TFormPrincipalAdmin::~TFormPrincipalAdmin() {
  tmrStatusESocial->stop();
  // The poller may be about to hand its answer over: it is detached, then awaited.
  if (poller_) poller_->encerrar();
  poller_.reset();
  widgets::SetExceptionHandler(std::move(manipuladorAnterior_));
}

void TFormPrincipalAdmin::atualizarMenu() {
  if (menu_) {
    menus::TEstruturaAcesso::liberar();
    layout()->setMenuBar(nullptr);
    delete menu_;
    menu_ = nullptr;
  }
  const QString atual = core::programasI ? core::programasI->getSiglaModuloAtual() : core::MODULO_GERAL;
  if (menus::TModulo* modulo = menus::TEstruturaAcesso::getInstance().getModulo(atual)) {
    TUsuario* u = usuarioAtual();
    menu_ = menus::CriarMenu(*modulo, this, ToolBar1, u && u->isAdmin());
    layout()->setMenuBar(menu_);
  }
}

void TFormPrincipalAdmin::FormActivate() {
  setupStatusBarItens(StatusBar1);
}

void TFormPrincipalAdmin::verificarStatusESocial() {
  if (tmrStatusESocial->interval() < 30000) tmrStatusESocial->setInterval(30000);
  bool ativo = false;
  try {
    ativo = ambienteESocialAtivo && ambienteESocialAtivo();
  } catch (const std::exception&) {
  }
  if (ativo) {
    pnlStatusESocial->show();
    lblAmbienteDesativado->hide();
    if (!poller_) {
      poller_ = std::make_unique<ThreadStatusESocial>(this, configuracoes);
      poller_->start();
      return;
    }
  } else {
    pnlStatusESocial->hide();
    lblAmbienteDesativado->show();
  }
  if (poller_ && poller_->Concluido()) {
    poller_->wait();
    poller_.reset();
  }
}

void TFormPrincipalAdmin::UpdateStatusServicoeSocial(const TStatusServicoESocial& s) {
  desenharIndicador(imgServico, s.ServicoSituacao == 1 ? 234 : 233, s.ServicoMsg);
  lbleSocialIniciadoEm->setText(s.ServicoData);
  desenharIndicador(imgUltimaExecucao,
                    s.UltExecSituacao == -1  ? 233
                    : s.UltExecSituacao == 1 ? 234
                                             : 235,
                    s.UltExecMsg);
  lbleSocialUltimaExecucao->setText(s.UltExecData);
  lbleSocialUltimaExecucao->setToolTip(s.UltExecMsg);
  desenharIndicador(imgProximaExecucao,
                    s.ProxExecSituacao == -1  ? 233
                    : s.ProxExecSituacao == 1 ? 236
                                              : 237,
                    s.ProxExecMsg);
  LbleSocialProximaExecucao->setText(s.ProxExecData);
  LbleSocialProximaExecucao->setToolTip(s.ProxExecMsg);
  lbleSocialIniciadoEm->setToolTip(s.ServicoMsg);
}

void TFormPrincipalAdmin::abrirPortalStatus() {
  const QString url = (configuracoes ? *configuracoes : TConfiguracoesKelpo::GetInstance()).UrlEsocial();
  if (url.trimmed().isEmpty()) {
    core::mostrarMensagem(QStringLiteral("Configuração inválida: necessário informar o campo [Namespace] nas "
                                         "configurações do Kelpo eSocial"),
                          QStringLiteral("Atenção"));
    return;
  }
  QDesktopServices::openUrl(QUrl(url.trimmed() + QStringLiteral("#/home/show-status-esocial")));
}

bool TFormPrincipalAdmin::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease && watched->property("abrePortal").toBool() &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    abrirPortalStatus();
    return true;
  }
  return widgets::Form::eventFilter(watched, event);
}

void registrarJanelaAdmin() {
  widgets::RegisterFormClass(QStringLiteral("TFormPrincipalAdmin"), [](QWidget* owner) {
    return std::unique_ptr<widgets::Form>(widgets::Form::create<TFormPrincipalAdmin>(owner));
  });
}

}  // namespace kelpo::ui::shell
