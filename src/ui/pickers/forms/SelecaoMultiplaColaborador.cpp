#include "ui/pickers/forms/SelecaoMultiplaColaborador.h"

#include "core/base/Constantes.h"
#include "core/base/Contexto.h"
#include "core/base/uExceptions.h"
#include "core/db/FragmentoSql.h"
#include "core/db/QueryBuilder.h"
#include "core/util/PutDataSet.h"
#include "platform/db/MemDataSet.h"
#include "platform/db/Query.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/MaskEdit.h"
#include "ui/filters/forms/FrameFiltro.h"
#include "ui/filters/uFiltroUsuario.h"
#include "ui/pickers/forms/FramePesquisaModelo.h"
#include "ui/pickers/forms/FrameTipoPessoaSel.h"
#include "ui/pickers/forms/PesquisaGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kelpo::ui {

namespace {

struct Aba {
  const char* titulo;
  const char* nome;
  const char* tabela;
  const char* codigo;
  bool inteiro;
  const char* mascara;  // "D": the installation's department mask
  const char* lista;
};

constexpr Aba kAbas[9] = {
    {"Hierarquia", "frameHierarquia", "hierarquias", "codigo", false, "99\\.999\\.999;0; ",
     "TFormHierarquiaLista"},
    {"Departamento", "frameDepartamento", "departamentos", "codigo", false, "D", "TFormDepartamentoLista"},
    {"Centro de custo", "frameCentroCusto", "fp_centrocustos", "codigo", false, "", "TFormCentroCustosLista"},
    {"Nível alçada", "frameNivelAlcada", "niveis_alcadas", "codigo", false, "",
     "TFormHierarquiaFuncionalLista"},
    {"Cargo", "frameCargo", "cargos", "codigo", false, "", "TFormCargoLista"},
    {"Função", "frameFuncao", "funcoes", "codigo", false, "", "TFormFuncaoLista"},
    {"Grupo de pagamento", "frameGrupoPagamento", "fp_grupos_pagamento", "id", true, "",
     "TFormGruposPagamentoLista"},
    {"Grupo de batimento", "frameGrupoBatimento", "pt_grupos_batimentos", "id", true, "",
     "TFormGruposBatimentoLista"},
    {"Equipe", "frameEquipe", "gpe_equipes", "codigo", false, "99\\.99\\.99\\.99\\.99\\.99\\.99\\.99;0; ",
     "TFormDefinicaoEquipes"},
};

// The people column each code tab narrows, in the order the conditions go.
struct CondicaoAba {
  int aba;
  const char* coluna;
};
constexpr CondicaoAba kCondicoes[] = {
    {TAB_HIERARQUIA, "p.codHierarquia"},
    {TAB_DEPARTAMENTO, "p.codDepartamento"},
    {TAB_CENTROCUSTO, "p.codCentroCusto"},
    {TAB_CARGO, "p.codCargo"},
    {TAB_NIVELALCADA, "p.codNivelAlcada"},
    {TAB_EQUIPE, "e.codigo"},
    {TAB_FUNCAO, "p.codFuncao"},
    {TAB_GRUPOPAGAMENTO, "p.idGrupoPagamento"},
    {TAB_GRUPOBATIMENTO, "p.idGrupoBatimento"},
};

// Identifiers must be whole numbers: anything else refuses the condition.
void exigirInteiros(const QStringList& valores) {
  for (const QString& v : valores) {
    bool ok = false;
    v.trimmed().toLongLong(&ok);
    if (!ok) throw core::EKelpoException(QString::fromUtf8(MSG_FALHA_FILTRO));
  }
}

void indexarPorNome(db::MemDataSet& ds) {
  ds.DeleteIndex(QStringLiteral("nome"));
  ds.AddIndex(QStringLiteral("nome"), QStringLiteral("nome"));
  ds.SetIndexName(QStringLiteral("nome"));
}

bool pessoaDaLetra(QChar letra, TPessoa& tipo) {
  static const char kLetras[] = "FEDASTPR";
  const qsizetype i = QByteArray(kLetras).indexOf(char(letra.toLatin1()));
  if (letra.unicode() > 127 || i < 0) return false;
  tipo = TPessoa(i);
  return true;
}

}  // namespace

TFormSelecaoMultiplaColaborador::TFormSelecaoMultiplaColaborador(QWidget* parent)
    : TFormModeloDados(parent),
      tmpSelecao(std::make_unique<db::MemDataSet>()),
      tmpSelecionados(std::make_unique<db::MemDataSet>()) {
  setObjectName(QStringLiteral("FormSelecaoMultiplaColaborador"));
  SetCaption(QStringLiteral("Seleção colaboradores"));
  ControleAcesso1->ControlaAcesso = false;
  DataSource1->SetDataSet(tmpSelecao.get());
  dsSelecionados = new widgets::DataSource(tmpSelecionados.get(), this);
  auto* l = new QVBoxLayout(client());

  auto* topo = new QHBoxLayout;
  auto* gbFiltros = new QGroupBox(QStringLiteral("Filtros"), client());
  auto* lf = new QVBoxLayout(gbFiltros);
  pageControl = new QTabWidget(gbFiltros);
  pageControl->setObjectName(QStringLiteral("pageControl"));
  for (size_t i = 0; i < frames.size(); ++i) {
    auto* pagina = new QWidget(pageControl);
    auto* lp = new QVBoxLayout(pagina);
    frames[i] = new TFramePesquisaModeloMultiplos(pagina);
    frames[i]->setObjectName(QString::fromLatin1(kAbas[i].nome));
    lp->addWidget(frames[i]);
    lp->addStretch();
    pageControl->addTab(pagina, QString::fromUtf8(kAbas[i].titulo));
  }
  auto* paginaFiltro = new QWidget(pageControl);
  auto* lpf = new QVBoxLayout(paginaFiltro);
  FrameFiltro1 = new TFrameFiltro(paginaFiltro);
  FrameFiltro1->setObjectName(QStringLiteral("FrameFiltro1"));
  lpf->addWidget(FrameFiltro1);
  lpf->addStretch();
  pageControl->addTab(paginaFiltro, QStringLiteral("Filtro personalizado"));
  lf->addWidget(pageControl);
  topo->addWidget(gbFiltros, 1);
  auto* gbTipo = new QGroupBox(QStringLiteral("Tipo pessoa"), client());
  auto* lt = new QVBoxLayout(gbTipo);
  frameTipoPessoa = new TFrameTipoPessoaSel(gbTipo);
  frameTipoPessoa->setObjectName(QStringLiteral("frameTipoPessoa"));
  lt->addWidget(frameTipoPessoa);
  topo->addWidget(gbTipo);
  l->addLayout(topo);

  auto* barra = new QHBoxLayout;
  barra->addWidget(new QLabel(QStringLiteral("Localizar"), client()));
  txtPesquisa = new QLineEdit(client());
  txtPesquisa->setObjectName(QStringLiteral("txtPesquisa"));
  barra->addWidget(txtPesquisa, 1);
  l->addLayout(barra);

  const std::vector<widgets::GridColumn> colunas{
      widgets::GridColumn(QStringLiteral("tipoPessoa"), QStringLiteral("Tipo"), 40),
      widgets::GridColumn(QStringLiteral("id"), QStringLiteral("ID"), 50),
      widgets::GridColumn(QStringLiteral("codigo"), QStringLiteral("Matrícula"), 70),
      widgets::GridColumn(QStringLiteral("nome"), QStringLiteral("Nome"), 200),
      widgets::GridColumn(QStringLiteral("codHierarquia"), QStringLiteral("Hierarquia"), 80),
      widgets::GridColumn(QStringLiteral("codDepartamento"), QStringLiteral("Departamento"), 90),
      widgets::GridColumn(QStringLiteral("descCargo"), QStringLiteral("Cargo"), 120),
      widgets::GridColumn(QStringLiteral("dataadmissao"), QStringLiteral("Admissão"), 80)};
  auto grade = [&](const char* nome, widgets::DataSource* ds) {
    auto* g = new widgets::DBGrid(client());
    g->setObjectName(QString::fromLatin1(nome));
    g->SetDataSource(ds);
    g->SetReadOnly(true);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->SetColumns(colunas);
    return g;
  };
  dbgSelecao = grade("dbgSelecao", DataSource1);
  dbgSelecionados = grade("dbgSelecionados", dsSelecionados);
  auto* meio = new QVBoxLayout;
  auto botao = [&](const char* nome, QStyle::StandardPixmap icone) {
    auto* b = new QToolButton(client());
    b->setObjectName(QString::fromLatin1(nome));
    b->setIcon(style()->standardIcon(icone));
    meio->addWidget(b);
    return b;
  };
  meio->addStretch();
  btnSelecionaTodos = botao("btnSelecionaTodos", QStyle::SP_MediaSeekForward);
  btnSelecionar = botao("btnSelecionar", QStyle::SP_ArrowRight);
  btnNaoSelecionar = botao("btnNaoSelecionar", QStyle::SP_ArrowLeft);
  btnNaoSelecionarTodos = botao("btnNaoSelecionarTodos", QStyle::SP_MediaSeekBackward);
  meio->addStretch();
  auto* grades = new QHBoxLayout;
  auto* esquerda = new QVBoxLayout;
  esquerda->addWidget(dbgSelecao, 1);
  lblQtdColab = new QLabel(QStringLiteral("Colaboradores filtrados"), client());
  esquerda->addWidget(lblQtdColab);
  auto* direita = new QVBoxLayout;
  direita->addWidget(dbgSelecionados, 1);
  lblSelecionados = new QLabel(QStringLiteral("Colaboradores selecionados"), client());
  direita->addWidget(lblSelecionados);
  grades->addLayout(esquerda, 1);
  grades->addLayout(meio);
  grades->addLayout(direita, 1);
  l->addLayout(grades, 1);
  auto* checks = new QHBoxLayout;
  chkMostrarSelecionados =
      new QCheckBox(QStringLiteral("Mostrar colaboradores selecionados anteriormente"), client());
  chkApenasAtivos = new QCheckBox(QStringLiteral("Listar apenas ativos"), client());
  chkApenasAtivos->setChecked(true);
  checks->addWidget(chkMostrarSelecionados);
  checks->addStretch();
  checks->addWidget(chkApenasAtivos);
  l->addLayout(checks);
  btnSalvar->setText(QStringLiteral("&Selecionar"));
  resize(900, 600);

  connect(btnSelecionaTodos, &QToolButton::clicked, this, [this] { selecionarTodos(); });
  connect(btnSelecionar, &QToolButton::clicked, this, [this] { selecionar(); });
  connect(btnNaoSelecionar, &QToolButton::clicked, this, [this] { naoSelecionar(); });
  connect(btnNaoSelecionarTodos, &QToolButton::clicked, this, [this] { naoSelecionarTodos(); });
  connect(dbgSelecao, &QAbstractItemView::doubleClicked, this, [this] { selecionar(); });
  connect(dbgSelecionados, &QAbstractItemView::doubleClicked, this, [this] { naoSelecionar(); });
  connect(chkApenasAtivos, &QCheckBox::clicked, this, [this] { chkApenasAtivosClick(); });
  connect(chkMostrarSelecionados, &QCheckBox::clicked, this, [this] { chkMostrarSelecionadosClick(); });
  connect(txtPesquisa, &QLineEdit::textEdited, this, [this](const QString& texto) {
    TOpcoesPesquisaRapida opcoes;
    opcoes.dataCurta = true;
    opcoes.filtroForm = getFiltro();
    pesquisarDataSet(dbgSelecao, texto, opcoes);
    AtualizarQtdColab();
  });
}

TFormSelecaoMultiplaColaborador::~TFormSelecaoMultiplaColaborador() {
  DataSource1->SetDataSet(nullptr);
  dsSelecionados->SetDataSet(nullptr);
}

void TFormSelecaoMultiplaColaborador::FormCreate() {
  TFormModeloDados::FormCreate();
  falhaFiltro = apenasAtivos = ativarConsultaFiltro = fAlterouAba = false;
  chkMostrarSelecionados->setVisible(false);
  pageControl->setCurrentIndex(0);
  inIdsSelect.clear();
  builderFiltro = getBuilderPessoas(false);
  FrameFiltro1->setBuilder(builderFiltro.get());
  FrameFiltro1->setDataSource(DataSource1);
  FrameFiltro1->setExecute(false);
  FrameFiltro1->setOnChangeFrame([this] { onSelectFiltro(); });
  for (size_t i = 0; i < frames.size(); ++i) {
    const Aba& a = kAbas[i];
    const QString mascara = QLatin1String(a.mascara) == QLatin1String("D") ? core::MASK_DEPARTAMENTO
                                                                           : QString::fromLatin1(a.mascara);
    frames[i]->setTituloGridCodigo(a.inteiro ? QStringLiteral("ID") : QStringLiteral("Código"));
    frames[i]->setTituloGridDescricao(QStringLiteral("Nome"));
    frames[i]->setConfigFrame(QStringLiteral("Código"), QString::fromLatin1(a.tabela),
                              QString::fromLatin1(a.codigo), QStringLiteral("nome"), rtl::Variant(),
                              QString::fromLatin1(a.lista), a.inteiro ? trinteiro : trchar, mascara,
                              QString());
    connect(frames[i], &TFramePesquisaModeloMultiplos::onSelect, this, [this] { onSelectFiltro(); });
  }
  TPessoas todos = 0;
  for (int t = tpFuncionarios; t <= tpTerceiros; ++t) todos |= pessoaBit(TPessoa(t));
  frameTipoPessoa->setPessoas(todos);
  connect(frameTipoPessoa, &TFrameTipoPessoaSel::OnModificaCheck, this, [this] { onSelectFiltro(); });
  pesquisa = TFiltroPesquisa();
}

void TFormSelecaoMultiplaColaborador::setTipoPessoaPadrao(const QString& tipos,
                                                          bool permiteApenasHabilitados) {
  TPessoas escolhidos = 0;
  for (const QString& parte :
       tipos.split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts)) {
    TPessoa t;
    if (parte.size() == 1 && pessoaDaLetra(parte[0], t)) escolhidos |= pessoaBit(t);
  }
  if (permiteApenasHabilitados) frameTipoPessoa->setPessoas(escolhidos);
  frameTipoPessoa->selecionarTipos(escolhidos);
}

void TFormSelecaoMultiplaColaborador::setApenasAtivo(bool apenasAtivo) {
  apenasAtivos = apenasAtivo;
  chkApenasAtivos->setVisible(!apenasAtivo);
}

void TFormSelecaoMultiplaColaborador::setPesquisa(const TFiltroPesquisa& p) {
  pesquisa = p;
  fAlterouAba = true;
}

void TFormSelecaoMultiplaColaborador::setColabSelecionados(const QStringList& ids) {
  selecionados = ids;
  inIdsSelect = ids.join(QStringLiteral(", "));
  chkMostrarSelecionados->setVisible(true);
}

void TFormSelecaoMultiplaColaborador::setInColabSelecionados(const QString& ids) {
  inIdsSelect = ids;
  selecionados.clear();
  if (!ids.isEmpty())
    for (const QString& id : ids.split(QLatin1Char(','))) selecionados << id.trimmed();
  chkMostrarSelecionados->setVisible(true);
}

void TFormSelecaoMultiplaColaborador::setCheckSelecionados(bool marcar) {
  chkMostrarSelecionados->setVisible(marcar);
  chkMostrarSelecionados->setChecked(marcar);
}

void TFormSelecaoMultiplaColaborador::setGruposPagamento(const QString& relacaoId) {
  gruposPagamento.clear();
  for (const QString& id : relacaoId.split(QLatin1Char(','), Qt::SkipEmptyParts))
    gruposPagamento << id.trimmed();
  frames[TAB_GRUPOPAGAMENTO]->setSelecionados(&gruposPagamento);
  frames[TAB_GRUPOPAGAMENTO]->configurarSelecaoMultipla();
}

void TFormSelecaoMultiplaColaborador::addFiltro(const QString& filtro) {
  if (!filtrosAdicionais) filtrosAdicionais.emplace();
  filtrosAdicionais->append(filtro);
}

rtl::Variant TFormSelecaoMultiplaColaborador::GetCampoSelecionadoPorID(int id, const QString& field) {
  db::MemDataSet& ds = *tmpSelecionados;
  if (!ds.Active()) return {};
  const bool filtrado = ds.Filtered();
  ds.SetFiltered(false);
  rtl::Variant valor;
  if (ds.Locate(QStringLiteral("id"), rtl::Variant(id))) valor = ds.FieldByName(field).Value();
  ds.SetFiltered(filtrado);
  return valor;
}

std::unique_ptr<core::TQueryBuilder> TFormSelecaoMultiplaColaborador::getBuilderPessoas(
    bool apenasSelecionados) {
  auto b = std::make_unique<core::TQueryBuilder>(QStringLiteral("pessoas"), QStringLiteral("p"), true);
  b->setFields(
      QStringLiteral("p.id, p.codigo, p.tipoPessoa, p.nome, p.codHierarquia, p.codDepartamento, "
                     "p.codCargo, p.dataAdmissao, c.nome descCargo, p.inativo"));
  b->addLeftJoin(QStringLiteral("cargos"), QStringLiteral("c"), QStringLiteral("c.codigo = p.codCargo"));
  b->addLeftJoin(QStringLiteral("hierarquias"), QStringLiteral("h"),
                 QStringLiteral("h.codigo = p.codHierarquia"));
  b->addLeftJoin(QStringLiteral("departamentos"), QStringLiteral("d"),
                 QStringLiteral("d.codigo = p.codDepartamento"));
  b->addLeftJoin(QStringLiteral("agencias"), QStringLiteral("a"), QStringLiteral("a.id = p.idAgencia"));
  b->addLeftJoin(QStringLiteral("bancos"), QStringLiteral("b"), QStringLiteral("b.codigo = a.codBanco"));
  b->addWhere(QStringLiteral("p.tipoPessoa <> 'C'"));
  if (apenasAtivos) b->addWhere(QStringLiteral("and p.inativo = '0'"));
  if (!apenasSelecionados) {
    if (frameTipoPessoa->getQtdSelecionado() > 0)
      b->addWhere(QStringLiteral("and p.tipoPessoa in (") + frameTipoPessoa->selecionadosToString() +
                  QLatin1Char(')'));
    else
      b->addWhere(QStringLiteral("and p.id = 0"));
  }
  if (filtrosAdicionais)
    for (const QString& f : *filtrosAdicionais) b->addWhere(QStringLiteral("and p.") + f);
  if (!fFiltrosExtras.trimmed().isEmpty()) b->addWhere(fFiltrosExtras);
  if (apenasSelecionados) {
    if (!inIdsSelect.isEmpty()) {
      exigirInteiros(selecionados);
      b->addWhere(QStringLiteral("and ") +
                  core::condicaoEmLista(QStringLiteral("p.id"), core::icIn, selecionados));
    } else {
      b->addWhere(QStringLiteral("and p.id = 0"));
    }
    return b;
  }
  for (const CondicaoAba& c : kCondicoes) {
    QStringList& valores = frames[size_t(c.aba)]->getSelecionados();
    if (valores.isEmpty()) continue;
    if (kAbas[c.aba].inteiro) exigirInteiros(valores);
    if (c.aba == TAB_EQUIPE) {
      b->addLeftJoin(QStringLiteral("gpe_equipes_pessoas"), QStringLiteral("ep"),
                     QStringLiteral("p.id = ep.idPessoa"));
      b->addLeftJoin(QStringLiteral("gpe_equipes"), QStringLiteral("e"),
                     QStringLiteral("e.id = ep.idEquipe"));
    }
    b->addWhere(QStringLiteral("and ") +
                core::condicaoEmLista(QString::fromLatin1(c.coluna), core::icIn, valores));
  }
  IdFiltro = falhaFiltro ? 0 : FrameFiltro1->getIdFiltroSelecionado();
  if (IdFiltro > 0) {
    TFrameFiltro aplicador;
    aplicador.setBuilder(b.get());
    aplicador.setIdFiltro(IdFiltro);
    aplicador.setExecute(true);
    aplicador.cmbFiltrosChange();
  }
  falhaFiltro = false;
  idSelecionados.clear();
  if (tmpSelecionados->Active()) {
    const bool filtrado = tmpSelecionados->Filtered();
    tmpSelecionados->SetFiltered(false);
    for (tmpSelecionados->First(); !tmpSelecionados->Eof(); tmpSelecionados->Next())
      idSelecionados << tmpSelecionados->FieldByName(QStringLiteral("id")).AsString();
    tmpSelecionados->SetFiltered(filtrado);
  }
  if (!idSelecionados.isEmpty())
    b->addWhere(QStringLiteral("and ") +
                core::condicaoEmLista(QStringLiteral("p.id"), core::icNotIn, idSelecionados));
  else if (!inIdsSelect.isEmpty()) {
    exigirInteiros(selecionados);
    b->addWhere(QStringLiteral("and ") +
                core::condicaoEmLista(QStringLiteral("p.id"), core::icNotIn, selecionados));
  }
  return b;
}

std::unique_ptr<db::Query> TFormSelecaoMultiplaColaborador::consultarPessoas(bool apenasSelecionados) {
  try {
    auto b = getBuilderPessoas(apenasSelecionados);
    return b->CreateQuery(true);
  } catch (const std::exception&) {
    core::mostrarMensagem(QString::fromUtf8(MSG_FALHA_FILTRO), QStringLiteral("Filtro"));
    falhaFiltro = true;
    return nullptr;
  }
}

void TFormSelecaoMultiplaColaborador::carregarColaboradores() {
  if (!falhaFiltro) {
    if (auto q = consultarPessoas(false)) {
      const QString filtro = tmpSelecao->Filter();
      const bool filtrado = tmpSelecao->Filtered();
      core::PutDataSet(*tmpSelecao, *q);
      tmpSelecao->SetFilter(filtro);
      tmpSelecao->SetFiltered(filtrado);
      indexarPorNome(*tmpSelecao);
    }
  }
  falhaFiltro = false;
  AtualizarQtdColab();
}

void TFormSelecaoMultiplaColaborador::carregarSelecionados() {
  auto q = consultarPessoas(true);
  if (q) {
    core::PutDataSet(
        *tmpSelecionados, *q, {},
        [](db::MemDataSet& d, const db::DataSet&) {
          d.FieldByName(QStringLiteral("selectAnt")).SetAsString("1");
        },
        [](db::MemDataSet& d) { d.AddField(QStringLiteral("selectAnt"), rtl::Variant::Type::String, 1); });
    indexarPorNome(*tmpSelecionados);
    tmpSelecionados->SetFilter(QStringLiteral("selectAnt = '0'"));
    tmpSelecionados->SetFiltered(true);
  }
  AtualizarQtdColab();
}

void TFormSelecaoMultiplaColaborador::aplicarAbas() {
  const bool visiveis[10] = {pesquisa.fpHierarquia,     pesquisa.fpDepartamento,   pesquisa.fpCentroCusto,
                             pesquisa.fpNicelAlcada,    pesquisa.fpCargo,          pesquisa.fpFuncao,
                             pesquisa.fpGrupoPagamento, pesquisa.fpGrupoBatimento, pesquisa.fpEquipes,
                             pesquisa.fpPersonalizado};
  for (int i = 0; i < 10; ++i) {
    pageControl->setTabVisible(i, visiveis[i]);
    pageControl->widget(i)->setEnabled(visiveis[i]);
  }
  if (!fAlterouAba) {
    pageControl->setCurrentIndex(1);
    pageControl->setCurrentIndex(0);
  }
}

void TFormSelecaoMultiplaColaborador::FormShow() {
  TFormModeloDados::FormShow();
  aplicarAbas();
  carregarColaboradores();
  carregarSelecionados();
  ativarConsultaFiltro = true;
  if (!tipoFiltro.tfCodigoFiltro.isEmpty()) {
    if (tipoFiltro.tfSelecaoFiltro >= 0 && tipoFiltro.tfSelecaoFiltro < int(frames.size())) {
      TFramePesquisaModeloMultiplos* f = frames[size_t(tipoFiltro.tfSelecaoFiltro)];
      f->txtCodigo->SetText(tipoFiltro.tfCodigoFiltro);
      f->txtCodigo->setEnabled(false);
      f->btnPesquisar->setEnabled(false);
      f->btnSelecionarVarios->setEnabled(false);
      f->CodigoExit(f->txtCodigo);
    }
    onSelectFiltro();
  }
  chkApenasAtivosClick();
  chkMostrarSelecionadosClick();
}

void TFormSelecaoMultiplaColaborador::onSelectFiltro() {
  if (ativarConsultaFiltro) carregarColaboradores();
  atualizaTituloPageControl();
}

void TFormSelecaoMultiplaColaborador::selecionar() {
  db::MemDataSet& de = *tmpSelecao;
  db::MemDataSet& para = *tmpSelecionados;
  if (!de.Active() || de.IsEmpty() || !para.Active()) return;
  para.Append();
  for (int i = 0; i < de.FieldCount(); ++i) para.Fields(i).SetValue(de.Fields(i).Value());
  para.FieldByName(QStringLiteral("selectAnt"))
      .SetAsString(selecionados.contains(de.FieldByName(QStringLiteral("id")).AsString())
                       ? QStringLiteral("1")
                       : QStringLiteral("0"));
  para.Post();
  de.Delete();
  AtualizarQtdColab();
  preencherSelecionados();
}

void TFormSelecaoMultiplaColaborador::naoSelecionar() {
  db::MemDataSet& de = *tmpSelecionados;
  db::MemDataSet& para = *tmpSelecao;
  if (!de.Active() || de.IsEmpty() || !para.Active()) return;
  para.Append();
  for (int i = 0; i < para.FieldCount() && i < de.FieldCount(); ++i)
    para.Fields(i).SetValue(de.Fields(i).Value());
  para.Post();
  de.Delete();
  AtualizarQtdColab();
  preencherSelecionados();
}

void TFormSelecaoMultiplaColaborador::selecionarTodos() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  tmpSelecao->DisableControls();
  while (tmpSelecao->Active() && !tmpSelecao->IsEmpty()) {
    tmpSelecao->First();
    selecionar();
  }
  tmpSelecao->EnableControls();
  QApplication::restoreOverrideCursor();
}

void TFormSelecaoMultiplaColaborador::naoSelecionarTodos() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  tmpSelecionados->DisableControls();
  while (tmpSelecionados->Active() && !tmpSelecionados->IsEmpty()) {
    tmpSelecionados->First();
    naoSelecionar();
  }
  tmpSelecionados->EnableControls();
  QApplication::restoreOverrideCursor();
}

void TFormSelecaoMultiplaColaborador::preencherSelecionados() {
  inIdsSelect.clear();
  selecionados.clear();
  db::MemDataSet& ds = *tmpSelecionados;
  if (!ds.Active()) return;
  ds.SetFiltered(false);
  for (ds.First(); !ds.Eof(); ds.Next()) {
    const QString id = ds.FieldByName(QStringLiteral("id")).AsString();
    selecionados << id;
    inIdsSelect += id + QStringLiteral(", ");
  }
  inIdsSelect.chop(2);
  AtualizarQtdColab();
}

void TFormSelecaoMultiplaColaborador::btnSalvarClick() {
  TFormModelo::btnSalvarClick();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  preencherSelecionados();
  QApplication::restoreOverrideCursor();
  SetModalResult(widgets::mrOk);
}

void TFormSelecaoMultiplaColaborador::AtualizarQtdColab() {
  const auto texto = [](int n, const char* muitos, const char* um) {
    return QString::number(n) + QString::fromUtf8(n > 1 ? muitos : um);
  };
  if (tmpSelecao->Active())
    lblQtdColab->setText(
        texto(tmpSelecao->RecordCount(), " colaboradores filtrados", " colaborador filtrado"));
  if (tmpSelecionados->Active())
    lblSelecionados->setText(
        texto(tmpSelecionados->RecordCount(), " colaboradores selecionados", " colaborador selecionado"));
}

void TFormSelecaoMultiplaColaborador::atualizaTituloPageControl() {
  for (size_t i = 0; i < frames.size(); ++i) {
    const int n = frames[i]->getSelecionadosCount();
    const QString nome = QString::fromUtf8(kAbas[i].titulo);
    pageControl->setTabText(int(i), n > 0 ? QStringLiteral("%1 (%2)").arg(nome).arg(n) : nome);
  }
  pageControl->setTabText(TAB_PERSONALIZADO, FrameFiltro1->cmbFiltros->currentIndex() > 0
                                                 ? QStringLiteral("Filtro personalizado (1)")
                                                 : QStringLiteral("Filtro personalizado"));
}

void TFormSelecaoMultiplaColaborador::chkApenasAtivosClick() {
  if (tmpSelecao->Active()) {
    if (chkApenasAtivos->isChecked()) {
      tmpSelecao->SetFilter(QStringLiteral("inativo = '0'"));
      tmpSelecao->SetFiltered(true);
    } else {
      tmpSelecao->SetFiltered(false);
      tmpSelecao->SetFilter(QString());
    }
  }
  AtualizarQtdColab();
}

void TFormSelecaoMultiplaColaborador::chkMostrarSelecionadosClick() {
  if (tmpSelecionados->Active()) {
    if (chkMostrarSelecionados->isChecked()) {
      tmpSelecionados->SetFiltered(false);
    } else {
      tmpSelecionados->SetFilter(QStringLiteral("selectAnt = '0'"));
      tmpSelecionados->SetFiltered(true);
    }
  }
  AtualizarQtdColab();
}

}  // namespace kelpo::ui
