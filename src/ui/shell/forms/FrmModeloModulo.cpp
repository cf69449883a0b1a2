#include "ui/shell/forms/FrmModeloModulo.h"

#include "core/base/Contexto.h"
#include "core/base/InterfaceProgramas.h"
#include "core/base/uExceptions.h"
#include "core/db/uConnection.h"
#include "core/util/funcoesDicionario.h"
#include "core/util/uCompetenciaFolha.h"
#include "core/util/uCompetenciaModulo.h"
#include "core/util/uCompetenciaPonto.h"
#include "core/util/uInicializacao.h"
#include "core/util/uRegimeEmpresa.h"
#include "platform/db/Connection.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/FormRegistry.h"
#include "platform/widgets/WindowMessage.h"
#include "ui/access/uPontoAcesso.h"
#include "ui/access/uUsuario.h"
#include "ui/menus/forms/CriarMenu.h"
#include "ui/menus/uEstruturaAcesso.h"
#include "ui/shell/forms/ExceptionsTorvik.h"
#include "ui/shell/forms/FrmManutencaoModulos.h"
#include "ui/shell/forms/FrmPrincipalAdmin.h"
#include "version.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace kelpo::ui::shell {

namespace {

TUsuario* usuarioAtual() {
  return dynamic_cast<TUsuario*>(core::contextoAtual().usuario);
}

bool moduloAtivo(const QString& codigo) {
  return core::programasI && core::programasI->temModuloAtivo(codigo);
}

QString textoCompetenciaFolha() {
  return moduloAtivo(QStringLiteral("FP"))
             ? QStringLiteral("Competência folha: ") + core::getCompetenciaFolha()->getDescricao()
             : QString();
}

}  // namespace

void setupStatusBarItens(QStatusBar* barra) {
  QString versaoBanco, banco;
  try {
    db::Connection& c = core::getConnection();
    const db::ResultSet r = c.Query(QStringLiteral("select versao from bancodados limit 1"));
    if (!r.rows.empty()) versaoBanco = r.rows.front()[0].toString().trimmed();
    banco = c.Query(QStringLiteral("select current_database()")).rows.front()[0].toString();
  } catch (const std::exception&) {
  }
  const TTextosStatus t = textosBarraStatus(
      QDate::currentDate().year(), usuarioAtual() ? usuarioAtual()->nome() : QString(), banco,
      core::getTipoBancoSchema() == 1, QString::fromLatin1(version::kText), versaoBanco);
  for (QLabel* antigo : barra->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) delete antigo;
  QFont fonte(QStringLiteral("Arial"), 8);
  fonte.setFixedPitch(true);
  const QFontMetrics medida(fonte);
  for (const QString& texto : {t.aviso, t.usuario, t.banco, t.release}) {
    auto* painel = new QLabel(texto, barra);
    painel->setFont(fonte);
    painel->setFixedWidth(medida.horizontalAdvance(texto) + 8);
    barra->addWidget(painel);
  }
}

TFormModeloModulo::TFormModeloModulo(const QString& codigo, const QString& legenda,
                                     std::vector<TBotaoModulo> botoes, QWidget* parent)
    : widgets::Form(parent), codigo_(codigo), nomeModulo_(legenda) {
  setObjectName(QStringLiteral("FormPrincipal") + codigo);
  setWindowTitle(legenda);
  setWindowState(Qt::WindowMaximized);
  SetKeyPreview(true);
  setStyleSheet(QStringLiteral("TFormModeloModulo { background: white; }"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* barra = new QHBoxLayout;
  tobAcoes = new QToolBar(this);
  tobAcoes->setObjectName(QStringLiteral("tobAcoes"));
  tobAcoes->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  for (const TBotaoModulo& b : botoes) {
    auto* botao = new QToolButton(tobAcoes);
    botao->setObjectName(QString::fromLatin1(b.nome));
    botao->setText(QString::fromUtf8(b.dica).trimmed());
    botao->setToolTip(QString::fromUtf8(b.dica));
    botao->setProperty("imagemIndice", b.icone);
    tobAcoes->addWidget(botao);
  }
  barra->addWidget(tobAcoes, 1);
  tbtRelatorios = new QToolButton(this);
  tbtRelatorios->setObjectName(QStringLiteral("tbtRelatorios"));
  tbtRelatorios->setText(QStringLiteral("Relatórios"));
  tbtRelatorios->setProperty("imagemIndice", 151);
  barra->addWidget(tbtRelatorios);
  barra->addWidget(new QLabel(QStringLiteral("Empresa/Filial: "), this));
  cmbEmpresas = new QComboBox(this);
  cmbEmpresas->setObjectName(QStringLiteral("cmbEmpresas"));
  cmbEmpresas->setMinimumWidth(260);
  chkFiliais = new QCheckBox(QStringLiteral("Incluir filiais"), this);
  chkFiliais->setObjectName(QStringLiteral("chkFiliais"));
  barra->addWidget(cmbEmpresas);
  barra->addWidget(chkFiliais);
  pnlDireito = new QWidget(this);
  pnlDireito->setObjectName(QStringLiteral("pnlDireito"));
  auto* direito = new QHBoxLayout(pnlDireito);
  direito->setContentsMargins(0, 0, 0, 0);
  barra->addWidget(pnlDireito);
  btbSair = new QToolButton(this);
  btbSair->setObjectName(QStringLiteral("btbSair"));
  btbSair->setToolTip(QStringLiteral("Fechar módulo"));
  btbSair->setText(QStringLiteral("Sair"));
  btbSair->setProperty("imagemIndice", 36);
  barra->addWidget(btbSair);
  layout->addLayout(barra);
  dckConteudo = new QTabWidget(this);
  dckConteudo->setObjectName(QStringLiteral("dckConteudo"));
  // The control panel and the report explorer have screens of their own still to come.
  auto* painel = new QLabel(QStringLiteral("Painel de controle"), dckConteudo);
  painel->setAlignment(Qt::AlignCenter);
  dckConteudo->addTab(painel, QStringLiteral("Painel de controle"));
  auto* explorador = new QLabel(QStringLiteral("Explorador de relatórios"), dckConteudo);
  explorador->setAlignment(Qt::AlignCenter);
  relatorios = explorador;
  dckConteudo->setTabVisible(dckConteudo->addTab(relatorios, QStringLiteral("Relatórios")), false);
  layout->addWidget(dckConteudo, 1);
  stbStatus = new QStatusBar(this);
  stbStatus->setObjectName(QStringLiteral("stbStatus"));
  layout->addWidget(stbStatus);
  connect(btbSair, &QToolButton::clicked, this, [this] { SetModalResult(widgets::mrCancel); });
  connect(tbtRelatorios, &QToolButton::clicked, this, [this] { alternarRelatorios(); });
  connect(cmbEmpresas, &QComboBox::currentIndexChanged, this, [this] { cmbEmpresasChange(); });
  connect(chkFiliais, &QCheckBox::clicked, this, [this] { cmbEmpresasChange(); });

  // While the window is open its failures take the program's short messages.
  manipuladorAnterior_ = widgets::SetExceptionHandler(&ApplicationException);
  widgets::onWindowMessage(this, WM_ATUALIZAR_MENU, [this](const auto&) { atualizarMenu(); });
  widgets::onWindowMessage(this, WM_ATUALIZAR_PAINEL, [this](const auto&) { atualizarPainel(); });
  widgets::onWindowMessage(this, WM_INICIAR_PAINEL, [this](const auto&) {
    inicializar();
    status_ = fsPronto;
  });
  widgets::PostWindowMessage(this, WM_ATUALIZAR_MENU);

  // The window's own module until the message above rebuilds it for the current one.
  montarMenu(codigo_);
}

TFormModeloModulo::~TFormModeloModulo() {
  widgets::SetExceptionHandler(std::move(manipuladorAnterior_));
  if (TUsuario* u = usuarioAtual()) {
    if (u->getComboboxHierarquia() == cmbEmpresas) {
      u->setComboBoxHierarquia(nullptr);
      u->setCheckBoxFilial(nullptr);
    }
    u->reloadHierarquias();
    u->SalvaFiltroPessoa(this, {cmbEmpresas->currentIndex(), chkFiliais->isChecked()}, 0);
  }
}

void TFormModeloModulo::FormShow() {
  primeiraAtivacao();
}

void TFormModeloModulo::FormActivate() {
  primeiraAtivacao();
  update();
}

void TFormModeloModulo::FormClose(widgets::CloseAction&) {
  status_ = fsFinalizando;
}

void TFormModeloModulo::primeiraAtivacao() {
  if (status_ != fsCriando) return;
  status_ = fsIniciando;
  widgets::PostWindowMessage(this, WM_INICIAR_PAINEL);
}

void TFormModeloModulo::inicializar() {
  if (status_ != fsIniciando) return;
  const widgets::BusyCursor ampulheta;
  atualizarDataSetEmpresas();
  TUsuario* u = usuarioAtual();
  {
    const QSignalBlocker bloqueio(cmbEmpresas);
    if (cmbEmpresas->count() > 0) cmbEmpresas->setCurrentIndex(0);
    if (u) {
      // The choice this user last left in this window.
      const TFiltroPessoa& escolha = u->CarregaFiltroPessoa(this);
      if (escolha.campos.size() >= 2) {
        const int i = escolha.campos[0].toInt();
        if (i >= 0 && i < cmbEmpresas->count()) cmbEmpresas->setCurrentIndex(i);
        chkFiliais->setChecked(escolha.campos[1].toBool());
      }
    }
  }
  cmbEmpresasChange();
  if (u) {
    u->setComboBoxHierarquia(cmbEmpresas);
    u->setCheckBoxFilial(chkFiliais);
  }
  setupStatusBarItens(stbStatus);
  painelIniciado_ = true;
}

void TFormModeloModulo::alternarRelatorios() {
  const int indice = dckConteudo->indexOf(relatorios);
  if (dckConteudo->isTabVisible(indice)) {
    dckConteudo->setTabVisible(indice, false);
    dckConteudo->setCurrentIndex(0);
    tbtRelatorios->setText(QStringLiteral("Relatórios"));
    tbtRelatorios->setProperty("imagemIndice", 151);
  } else {
    dckConteudo->setTabVisible(indice, true);
    dckConteudo->setCurrentWidget(relatorios);
    tbtRelatorios->setText(QStringLiteral("Painel"));
    tbtRelatorios->setProperty("imagemIndice", 217);
  }
}

void TFormModeloModulo::atualizarMenu() {
  if (menu_) {
    menus::TEstruturaAcesso::liberar();
    layout()->setMenuBar(nullptr);
    delete menu_;
    menu_ = nullptr;
  }
  montarMenu(core::programasI ? core::programasI->getSiglaModuloAtual() : codigo_);
}

void TFormModeloModulo::montarMenu(const QString& codigoModulo) {
  try {
    if (menus::TModulo* modulo = menus::TEstruturaAcesso::getInstance().getModulo(codigoModulo)) {
      TUsuario* u = usuarioAtual();
      menu_ = menus::CriarMenu(*modulo, this, tobAcoes, u && u->isAdmin());
      layout()->setMenuBar(menu_);
    }
  } catch (const std::exception& e) {
    // The window stays usable without its menu; the reason is told.
    core::mostrarMensagem(core::exceptionMessage(e), QStringLiteral("Erro"));
  }
}

void TFormModeloModulo::atualizarDataSetEmpresas() {
  const QSignalBlocker bloqueio(cmbEmpresas);
  cmbEmpresas->clear();
  TUsuario* u = usuarioAtual();
  try {
    empresas_ = listarEmpresas(core::getConnection(), u ? u->idGrupo() : -1);
  } catch (const std::exception&) {
    empresas_.clear();
  }
  for (const TItemEmpresa& e : empresas_)
    cmbEmpresas->addItem(QString(e.nivel * 2, u' ') + e.texto, e.codigo);
}

void TFormModeloModulo::cmbEmpresasChange() {
  const int i = cmbEmpresas->currentIndex();
  const TItemEmpresa item = i >= 0 && size_t(i) < empresas_.size() ? empresas_[size_t(i)] : TItemEmpresa{};
  TUsuario* u = usuarioAtual();
  // Asked with the user's whole scope: the pick itself must not hide the units below it.
  bool filhos = false;
  if (u) u->setIgnorarFiltroPainel(true);
  try {
    filhos = !item.codigo.isEmpty() && core::hierarquiaTemFilhos(item.codigo);
  } catch (const std::exception&) {
  }
  if (u) u->setIgnorarFiltroPainel(false);
  if (u) {
    if (item.codigo.isEmpty())
      u->reloadHierarquias();
    else
      u->setHierarquia(item.codigo, chkFiliais->isChecked());
  }
  chkFiliais->setEnabled(filhos);
  if (painelIniciado_) atualizarPainel();
  QString regime;
  try {
    regime = core::getRegimeEmpresa(core::getConnection())->getDescPublica();
  } catch (const std::exception&) {
  }
  setWindowTitle(legendaModulo(nomeModulo_, item, filhos && chkFiliais->isChecked(), regime));
}

TFormModuloCompetencia::TFormModuloCompetencia(const QString& codigo, const QString& legenda,
                                               std::vector<TBotaoModulo> botoes, QWidget* parent)
    : TFormModeloModulo(codigo, legenda, std::move(botoes), parent) {
  auto* direito = static_cast<QHBoxLayout*>(pnlDireito->layout());
  direito->addWidget(new QLabel(QStringLiteral("Competência: "), pnlDireito));
  cmbCompetencia = new QComboBox(pnlDireito);
  cmbCompetencia->setObjectName(QStringLiteral("cmbCompetencia"));
  cmbCompetencia->setMinimumWidth(140);
  direito->addWidget(cmbCompetencia);
  if (ponto()) {
    lblCompetenciaFolha = new QLabel(pnlDireito);
    lblCompetenciaFolha->setObjectName(QStringLiteral("lblCompetenciaFolha"));
    direito->addWidget(lblCompetenciaFolha);
  } else if (auto* simulacao = tobAcoes->findChild<QToolButton*>(QStringLiteral("btnProcSimCalcIndiv"))) {
    simulacao->setEnabled(AcessoGeral && AcessoGeral->temAcesso(QStringLiteral("simulacaoContraCheque"),
                                                                QStringLiteral("ACE")));
  }
  connect(cmbCompetencia, &QComboBox::currentIndexChanged, this, [this] { cmbCompetenciaChange(); });
  widgets::onWindowMessage(this, core::WM_COMPETENCIA_ALTERADA, [this](const auto&) { statusCompetencia(); });
  widgets::onWindowMessage(this, core::WM_COMPETENCIA_AVANCADA,
                           [this](const auto&) { atualizaCompetencia(); });
}

TFormModuloCompetencia::~TFormModuloCompetencia() {
  core::freeCompetenciaFolha();
  if (ponto()) core::freeCompetenciaPonto();
}

bool TFormModuloCompetencia::ponto() const {
  return codigo() == u"PTE";
}

void TFormModuloCompetencia::criarCompetencias() {
  // The program's holders register themselves; freeCompetencia* frees them.
  if (ponto()) {
    core::freeCompetenciaPonto();
    new core::TCompetenciaPonto(true);
  }
  core::freeCompetenciaFolha();
  new core::TCompetenciaFolha(true);
}

void TFormModuloCompetencia::inicializar() {
  if (ponto()) {
    if (status() != fsIniciando) return;
    if (alertaCompetencia) criarCompetencias();
    statusCompetencia();
    TFormModeloModulo::inicializar();
    return;
  }
  if (alertaCompetencia) criarCompetencias();
  if (status() != fsIniciando) return;
  widgets::PostWindowMessage(this, core::WM_COMPETENCIA_ALTERADA);
  widgets::PostWindowMessage(this, WM_ATUALIZAR_MENU);
  TFormModeloModulo::inicializar();
  QCoreApplication::processEvents();
}

void TFormModuloCompetencia::FormShow() {
  TFormModeloModulo::FormShow();
  if (!ponto()) return;
  bool configurado = true;
  try {
    configurado = !core::getConnection()
                       .Query(QStringLiteral("select 1 from pt_parametros_gerais limit 1"))
                       .rows.empty();
  } catch (const std::exception& e) {
    widgets::ShowException(e, this);
  }
  if (!configurado &&
      core::perguntar(QStringLiteral("Os parâmetros gerais do ponto ainda não foram configurados, deseja "
                                     "configurar agora?"),
                      QStringLiteral("Aviso"), core::TResposta::Sim) == core::TResposta::Sim)
    menus::executarAcaoMenu({.nome = QStringLiteral("TFormParametrosGeraisPonto")}, this);
}

void TFormModuloCompetencia::statusCompetencia() {
  preencherCompetencias();
  if (ponto() || painelIniciado()) atualizarPainel();
  if (ponto()) atualizarLabelFolha();
}

void TFormModuloCompetencia::atualizaCompetencia() {
  if (alertaCompetencia) {
    if (ponto()) {
      core::freeCompetenciaPonto();
      core::freeCompetenciaFolha();
    } else {
      core::freeCompetenciaFolha();
      new core::TCompetenciaFolha(false);
    }
  }
  preencherCompetencias();
}

void TFormModuloCompetencia::preencherCompetencias() {
  const QSignalBlocker bloqueio(cmbCompetencia);
  cmbCompetencia->clear();
  competencias_ = listarCompetencias(core::getConnection(), ponto());
  for (const TCompetenciaLista& c : competencias_) cmbCompetencia->addItem(c.texto, c.id);
  if (!ponto()) {
    const core::TCompetenciaFolha* atual = core::getCompetenciaFolha();
    if (atual->isDefined()) cmbCompetencia->setCurrentIndex(cmbCompetencia->findData(atual->getId()));
    return;
  }
  int indice = cmbCompetencia->findData(core::getCompetenciaPonto()->getId());
  if (core::getCompetenciaPonto()->getId() == 0 || indice < 0) {
    core::freeCompetenciaPonto();
    core::freeCompetenciaFolha();
    indice = cmbCompetencia->findData(core::getCompetenciaPonto()->getId());
  }
  cmbCompetencia->setCurrentIndex(indice);
}

void TFormModuloCompetencia::cmbCompetenciaChange() {
  const int i = cmbCompetencia->currentIndex();
  if (i < 0 || size_t(i) >= competencias_.size()) return;
  const int id = competencias_[size_t(i)].id;
  if (ponto())
    core::getCompetenciaPonto()->setCompetencia(id);
  else
    core::getCompetenciaFolha()->setCompetencia(id);
}

void TFormModuloCompetencia::atualizarLabelFolha() {
  if (lblCompetenciaFolha) lblCompetenciaFolha->setText(textoCompetenciaFolha());
}

TFormModuloSeguidor::TFormModuloSeguidor(const QString& codigo, const QString& legenda,
                                         std::vector<TBotaoModulo> botoes, QWidget* parent)
    : TFormModeloModulo(codigo, legenda, std::move(botoes), parent) {
  if (codigo == u"GPE") return;
  lblCompetenciaFolha = new QLabel(pnlDireito);
  lblCompetenciaFolha->setObjectName(QStringLiteral("lblCompetenciaFolha"));
  pnlDireito->layout()->addWidget(lblCompetenciaFolha);
}

TFormModuloSeguidor::~TFormModuloSeguidor() {
  if (codigo() == u"GPE")
    core::freeCompetenciaPonto();
  else
    core::freeCompetenciaFolha();
}

void TFormModuloSeguidor::inicializar() {
  if (codigo() == u"GPE") {
    if (moduloAtivo(QStringLiteral("PTE"))) {
      core::freeCompetenciaPonto();
      new core::TCompetenciaPonto(true);  // the program's holder
    }
  } else if (lblCompetenciaFolha) {
    lblCompetenciaFolha->setText(textoCompetenciaFolha());
  }
  TFormModeloModulo::inicializar();
}

void registrarJanelasModulos() {
  struct Janela {
    const char* classe;
    const char* codigo;
    const char* legenda;
    std::vector<TBotaoModulo> botoes;
  };
  static const std::vector<Janela> janelas = {
      {"TFormPrincipalFP",
       "FP",
       "Kelpo: Folha de Pagamento",
       {{"btnTabEvento", "Eventos", 0},
        {"btnTabFormulas", "Fórmulas de cálculo", 128},
        {"btnTabDiasTrab", "Dias trabalhados", 86},
        {"btnMovMoviAfast", "Movimentação / Afastamento", 14},
        {"btnMovLancamento", "Apropriação de custos", 186},
        {"btnProcFeriasPlanejamento", "Planejamento", 35},
        {"btnProcMudanca", " Mudança de período", 38},
        {"btnProcCalcFolha", "Cálculo de folha", 8},
        {"btnProcSimCalcIndiv", "Simulação de cálculo individual", 206}}},
      {"TFormPrincipalPTE",
       "PTE",
       "Kelpo: Ponto Eletrônico",
       {{"btnCrachasProvisoriosColab", "Lançamento de crachás", 178},
        {"btnIrregJustificativas", "Irregularidades (justificativas)", 182},
        {"btnAnaliseIndividual", "Análise individual", 180},
        {"btnPlanejamentoEscala", "Planejamento de escala", 35},
        {"btnPagamentoDesconto", "Pagamento/desconto do banco de horas", 209},
        {"btnMudancaCompetencia", "Mudança de período", 38},
        {"btnImportacaoBatimentos", "Importação dos batimentos", 26},
        {"btnProcessar", "Processamento do ponto", 8}}},
      {"TFormPrincipalSMT",
       "SMT",
       "Kelpo: Medicina & Segurança do Trabalho",
       {{"btnFichaClinica", "Ficha Clínica", 170},
        {"btnMedicamentos", "Medicamentos", 160},
        {"btnAtestadosMedicos", "Atestados médicos", 166},
        {"btnAgendaMedica", "Agenda médica", 164},
        {"btnTodosExames", "Exames", 46},
        {"btnEntregaEPI", "Entrega de EPI", 174},
        {"btnDevolucaoEPI", "Devolução de EPI", 176},
        {"btnRegAcidentesRAT", "Comunicação de Acidente de Trabalho (CAT)", 162},
        {"btnItensEPC", "Itens de EPC", 208}}},
      {"TFormPrincipalGPE",
       "GPE",
       "Kelpo: Gestão de Pessoas",
       {{"btnCadastro", "Colaborador / Cadastro", 118},
        {"btnFichaColaborador", "Colaborador / Perfil", 54},
        {"btnPlanejamento", "Planejamento de férias", 35},
        {"btnTerceiros", "Terceiros / Cadastro", 191},
        {"btnDefGestores", "Gestores / Equipes", 96},
        {"btnAvaliacaoDesemp", "Avaliações de desempenho", 202},
        {"btnPesqClimaOrganizacional", "Pesquisas", 20},
        {"btnGestaoMetas", "Gestão de metas", 222}}},
      {"TFormPrincipalCS",
       "CS",
       "Kelpo: Cargos & Salários",
       {{"btnPerfilCargo", "Perfil do cargo", 10},
        {"btnTabelasSalariais", "Tabelas salariais", 16},
        {"btnDefLotacaoCargos", "Definição de lotação dos cargos", 227},
        {"btnGestCritLotacaoCargos", "Gestão das críticas de lotação dos cargos", 225},
        {"btnReajusteTabSalariais", "Reajuste de tabelas salariais", 184},
        {"btnNivelamentoSalarios", "Nivelamento de salários", 186},
        {"btnPesqSalariais", "Pesquisas salariais", 80},
        {"btnEmpresasParticipantes", "Empresas participantes", 124}}},
      {"TFormPrincipalSEL",
       "SEL",
       "Kelpo: Recrutamento & Seleção",
       {{"btnBancosCandidatos", "Banco de candidatos", 150},
        {"btnEnvioCandAd", "Envio de candidatos para admissão", 153},
        {"btnAnotacoesCandidato", "Anotações do candidato", 204},
        {"btnProcessosSel", "Processos seletivos", 18},
        {"btnGerenciamentoEtapas", "Gerenciamento de etapas", 211},
        {"btnClassificacaoCand", "Classificação de candidatos", 215},
        {"btnFeedbackProcSel", "Feedback de processo seletivo", 90}}},
      {"TFormPrincipalBEN",
       "BEN",
       "Kelpo: Gestão de Benefícios",
       {{"btnBenefMontagem", "Benefícios", 6}, {"btnColetivo", "Lançamento de benefício customizado", 18}}},
      {"TFormPrincipalTRE",
       "TRE",
       "Kelpo: Treinamentos & Desenvolvimento",
       {{"btnTurmas", "Treinamentos", 154},
        {"btnFrequencia", "Frequências", 156},
        {"btnNotas", "Notas", 158}}},
  };
  for (const Janela& j : janelas)
    widgets::RegisterFormClass(
        QString::fromLatin1(j.classe), [&j](QWidget* owner) -> std::unique_ptr<widgets::Form> {
          const QString codigo = QString::fromLatin1(j.codigo);
          const QString legenda = QString::fromUtf8(j.legenda);
          if (codigo == u"FP" || codigo == u"PTE")
            return widgets::Form::create<TFormModuloCompetencia>(codigo, legenda, j.botoes, owner);
          if (codigo == u"BEN" || codigo == u"CS" || codigo == u"GPE")
            return widgets::Form::create<TFormModuloSeguidor>(codigo, legenda, j.botoes, owner);
          return widgets::Form::create<TFormModeloModulo>(codigo, legenda, j.botoes, owner);
        });
  registrarJanelaAdmin();
  registrarManutencaoModulos();
}

}  // namespace kelpo::ui::shell
