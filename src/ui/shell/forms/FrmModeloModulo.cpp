#include "ui/shell/forms/FrmModeloModulo.h"

#include "core/base/Contexto.h"
#include "core/base/InterfaceProgramas.h"
#include "core/db/uConnection.h"
#include "core/util/funcoesDicionario.h"
#include "core/util/uInicializacao.h"
#include "core/util/uRegimeEmpresa.h"
#include "platform/db/Connection.h"
#include "platform/widgets/FormRegistry.h"
#include "ui/access/uUsuario.h"
#include "ui/menus/forms/CriarMenu.h"
#include "ui/menus/uEstruturaAcesso.h"
#include "version.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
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

}  // namespace

TFormModeloModulo::TFormModeloModulo(const QString& codigo, const QString& legenda,
                                     std::vector<TBotaoModulo> botoes, QWidget* parent)
    : widgets::Form(parent), codigo_(codigo), nomeModulo_(legenda) {
  setObjectName(QStringLiteral("FormPrincipal") + codigo);
  setWindowTitle(legenda);
  setWindowState(Qt::WindowMaximized);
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
  barra->addWidget(new QLabel(QStringLiteral("Empresa/Filial: "), this));
  cmbEmpresas = new QComboBox(this);
  cmbEmpresas->setObjectName(QStringLiteral("cmbEmpresas"));
  cmbEmpresas->setMinimumWidth(260);
  chkFiliais = new QCheckBox(QStringLiteral("Incluir filiais"), this);
  barra->addWidget(cmbEmpresas);
  barra->addWidget(chkFiliais);
  btbSair = new QToolButton(this);
  btbSair->setToolTip(QStringLiteral("Fechar módulo"));
  btbSair->setText(QStringLiteral("Sair"));
  barra->addWidget(btbSair);
  layout->addLayout(barra);
  dckConteudo = new QTabWidget(this);
  dckConteudo->setObjectName(QStringLiteral("dckConteudo"));
  // The control panel has a screen of its own still to come.
  auto* painel = new QLabel(QStringLiteral("Painel de controle"), dckConteudo);
  painel->setAlignment(Qt::AlignCenter);
  dckConteudo->addTab(painel, QStringLiteral("Painel de controle"));
  layout->addWidget(dckConteudo, 1);
  stbStatus = new QStatusBar(this);
  layout->addWidget(stbStatus);
  connect(btbSair, &QToolButton::clicked, this, [this] { SetModalResult(widgets::mrCancel); });

  atualizarMenu();
  atualizarDataSetEmpresas();
  if (cmbEmpresas->count() > 0) cmbEmpresas->setCurrentIndex(0);
  cmbEmpresasChange();
  connect(cmbEmpresas, &QComboBox::currentIndexChanged, this, [this] { cmbEmpresasChange(); });
  connect(chkFiliais, &QCheckBox::toggled, this, [this] { cmbEmpresasChange(); });
  if (TUsuario* u = usuarioAtual()) {
    u->setComboBoxHierarquia(cmbEmpresas);
    u->setCheckBoxFilial(chkFiliais);
  }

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
  for (const QString& texto : {t.aviso, t.usuario, t.banco, t.release})
    stbStatus->addWidget(new QLabel(texto, stbStatus));
}

TFormModeloModulo::~TFormModeloModulo() {
  if (TUsuario* u = usuarioAtual()) {
    u->setComboBoxHierarquia(nullptr);
    u->setCheckBoxFilial(nullptr);
    u->reloadHierarquias();
  }
}

void TFormModeloModulo::atualizarMenu() {
  if (menu_) {
    menus::TEstruturaAcesso::liberar();
    layout()->setMenuBar(nullptr);
    delete menu_;
    menu_ = nullptr;
  }
  const QString atual = core::programasI ? core::programasI->getSiglaModuloAtual() : codigo_;
  if (menus::TModulo* modulo = menus::TEstruturaAcesso::getInstance().getModulo(atual)) {
    TUsuario* u = usuarioAtual();
    menu_ = menus::CriarMenu(*modulo, this, tobAcoes, u && u->isAdmin());
    layout()->setMenuBar(menu_);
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
  QString regime;
  try {
    regime = core::getRegimeEmpresa(core::getConnection())->getDescPublica();
  } catch (const std::exception&) {
  }
  setWindowTitle(legendaModulo(nomeModulo_, item, filhos && chkFiliais->isChecked(), regime));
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
      {"TFormPrincipalAdmin",
       "Torvik",
       "Kelpo: Cadastros Básicos",
       {{"btnHierarquias", "Hierarquia empresarial", 22},
        {"btnDepartamentos", "Departamentos", 12},
        {"btnCargos", "Cargos", 10},
        {"btnFeriados", "Tabela de feriados", 86},
        {"btnLayouts", "Layouts de Entrada e Saída", 24},
        {"btnMonitorEmail", "Monitor de envio de e-mails", 90},
        {"btnAcessos", "Definição de acessos", 122},
        {"btnEstrutura", "Checar estrutura do banco de dados", 62}}},
  };
  for (const Janela& j : janelas)
    widgets::RegisterFormClass(QString::fromLatin1(j.classe), [&j](QWidget* owner) {
      return std::unique_ptr<widgets::Form>(widgets::Form::create<TFormModeloModulo>(
          QString::fromLatin1(j.codigo), QString::fromUtf8(j.legenda), j.botoes, owner));
    });
}

}  // namespace kelpo::ui::shell
