#include "ui/validation/forms/ScrValidacaoDadosCadastrais.h"

#include "core/base/Contexto.h"
#include "core/util/Variavel.h"
#include "core/util/forms/ValoresTela.h"
#include "platform/db/MemDataSet.h"
#include "platform/widgets/Form.h"
#include "ui/forms/Mensagens.h"
#include "ui/pickers/forms/FrameTipoPessoa.h"
#include "ui/pickers/forms/FrameTipoPessoaSel.h"
#include "ui/validation/RptValidacaoDadosCadastrais.h"
#include "ui/validation/uConsultaCriticasCadastro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kelpo::ui {

namespace {

using widgets::makeControl;

QString s(const char* texto) {
  return QString::fromUtf8(texto);
}

QCheckBox* caixa(const char* nome, QWidget* pai, const char* texto, QLayout* layout) {
  auto* c = makeControl<QCheckBox>(QString::fromLatin1(nome), pai, s(texto));
  layout->addWidget(c);
  return c;
}

void habilitarFilhos(QWidget* grupo, bool habilitar) {
  for (QWidget* w : grupo->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) w->setEnabled(habilitar);
}

void pintar(QWidget* w, const QColor& cor) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, cor);
  w->setPalette(p);
}

// The nine tables in the order the template's pipelines take them.
const char* const kTabelas[] = {"master",      "colaboradores", "cargos",  "funcoes",         "horarios",
                                "hierarquias", "departamentos", "eventos", "estabelecimentos"};

}  // namespace

TFormValidacaoDadosCadastrais::TFormValidacaoDadosCadastrais(QWidget* parent) : TFormModelo(parent) {
  setObjectName(QStringLiteral("FormValidacaoDadosCadastrais"));
  ControleAcesso1->PontoPrincipal = QStringLiteral("esocial_relValidacaoCadastral");
  SetCaption(s("Validação de dados cadastrais para o eSocial"));
  auto* raiz = new QVBoxLayout(client());

  pgcOpcoes = makeControl<QTabWidget>(QStringLiteral("pgcOpcoes"), client());
  raiz->addWidget(pgcOpcoes);
  tbsOpcoesEmissao = makeControl<QWidget>(QStringLiteral("tbsOpcoesEmissao"), pgcOpcoes);
  tbsColaborador = makeControl<QWidget>(QStringLiteral("tbsColaborador"), pgcOpcoes);
  pgcOpcoes->addTab(tbsOpcoesEmissao, s("Opções de emissão"));
  pgcOpcoes->addTab(tbsColaborador, s("Colaborador específico"));

  auto* grade = new QGridLayout(tbsOpcoesEmissao);
  grpAnalises = makeControl<QGroupBox>(QStringLiteral("grpAnalises"), tbsOpcoesEmissao, s("Tipo de análise"));
  auto* l = new QVBoxLayout(grpAnalises);
  chkErros = caixa("chkErros", grpAnalises, "Exibir todas as ocorrências de erro", l);
  chkCriticas = caixa("chkCriticas", grpAnalises, "Exibir todas as ocorrências de crítica", l);
  chkAdvertencias = caixa("chkAdvertencias", grpAnalises, "Exibir todas as ocorrências de advertência", l);
  grade->addWidget(grpAnalises, 0, 0);

  grpTipoColaborador = makeControl<QGroupBox>(QStringLiteral("grpTipoColaborador"), tbsOpcoesEmissao,
                                              s("Tipo de colaborador"));
  auto* lt = new QVBoxLayout(grpTipoColaborador);
  fraTipoColaborador =
      makeControl<TFrameTipoPessoaSel>(QStringLiteral("fraTipoColaborador"), grpTipoColaborador);
  lt->addWidget(fraTipoColaborador);
  grade->addWidget(grpTipoColaborador, 0, 1);

  grpRegistros =
      makeControl<QGroupBox>(QStringLiteral("grpRegistros"), tbsOpcoesEmissao, s("Opções de validação"));
  auto* lr = new QVBoxLayout(grpRegistros);
  chkValidarColaboradores = caixa("chkValidarColaboradores", grpRegistros, "Colaboradores", lr);
  chkValidarCargos = caixa("chkValidarCargos", grpRegistros, "Cadastro de cargos", lr);
  chkValidarFuncoes = caixa("chkValidarFuncoes", grpRegistros, "Cadastro de funções", lr);
  chkValidarHorariosTrabalho =
      caixa("chkValidarHorariosTrabalho", grpRegistros, "Cadastro de horários de trabalho", lr);
  chkValidarHierarquias = caixa("chkValidarHierarquias", grpRegistros, "Cadastro de hierarquias", lr);
  chkValidarDepartamentos = caixa("chkValidarDepartamentos", grpRegistros, "Cadastro de departamentos", lr);
  chkValidarEventos = caixa("chkValidarEventos", grpRegistros, "Cadastro de eventos", lr);
  chkValidarEstabelecimentos =
      caixa("chkValidarEstabelecimentos", grpRegistros, "Cadastro de estabelecimentos", lr);
  grade->addWidget(grpRegistros, 1, 0);

  grpOutrasOpcoes =
      makeControl<QGroupBox>(QStringLiteral("grpOutrasOpcoes"), tbsOpcoesEmissao, s("Outras opções"));
  auto* lo = new QVBoxLayout(grpOutrasOpcoes);
  chkPaginaPorColaborador =
      caixa("chkPaginaPorColaborador", grpOutrasOpcoes, "Saltar página por colaborador", lo);
  chkIncluirInativos =
      caixa("chkIncluirInativos", grpOutrasOpcoes, "Incluir informações inativas pelo Kelpo", lo);
  chkIncluirInativos->setChecked(true);
  grade->addWidget(grpOutrasOpcoes, 1, 1);

  // Order, grouping and ranges.
  auto* faixas = new QGridLayout;
  raiz->addLayout(faixas);
  ComboBoxOrdenacao = makeControl<QComboBox>(QStringLiteral("ComboBoxOrdenacao"), client());
  ComboBoxOrdenacao->addItems({s("Alfabética"), s("Numérica")});
  ComboBoxOrdenacao->setCurrentIndex(0);
  faixas->addWidget(ComboBoxOrdenacao, 0, 0);
  GroupBoxAgrupamento =
      makeControl<QGroupBox>(QStringLiteral("GroupBoxAgrupamento"), client(), s("Agrupamento"));
  auto* la = new QVBoxLayout(GroupBoxAgrupamento);
  ComboBoxAgrupamento = makeControl<QComboBox>(QStringLiteral("ComboBoxAgrupamento"), GroupBoxAgrupamento);
  ComboBoxAgrupamento->addItems({s("Nenhum"), s("Departamento")});
  la->addWidget(ComboBoxAgrupamento);
  faixas->addWidget(GroupBoxAgrupamento, 0, 1);

  GroupBoxHierarquias =
      makeControl<QGroupBox>(QStringLiteral("GroupBoxHierarquias"), client(), s("Hierarquias"));
  auto* lh = new QGridLayout(GroupBoxHierarquias);
  txtHierarquiaInicial = makeControl<QLineEdit>(QStringLiteral("txtHierarquiaInicial"), GroupBoxHierarquias);
  txtNomeHierarquiaInicial =
      makeControl<QLineEdit>(QStringLiteral("txtNomeHierarquiaInicial"), GroupBoxHierarquias);
  CheckBoxHierarquia = makeControl<QCheckBox>(QStringLiteral("CheckBoxHierarquia"), GroupBoxHierarquias,
                                              s("Agrupar por hierarquia"));
  txtHierarquiaFinal = makeControl<QLineEdit>(QStringLiteral("txtHierarquiaFinal"), GroupBoxHierarquias);
  txtNomeHierarquiaFinal =
      makeControl<QLineEdit>(QStringLiteral("txtNomeHierarquiaFinal"), GroupBoxHierarquias);
  btnPesquisaHierarquiaFinal =
      makeControl<QToolButton>(QStringLiteral("btnPesquisaHierarquiaFinal"), GroupBoxHierarquias);
  lh->addWidget(txtHierarquiaInicial, 0, 0);
  lh->addWidget(txtNomeHierarquiaInicial, 0, 1);
  lh->addWidget(CheckBoxHierarquia, 1, 0, 1, 2);
  lh->addWidget(txtHierarquiaFinal, 2, 0);
  lh->addWidget(txtNomeHierarquiaFinal, 2, 1);
  lh->addWidget(btnPesquisaHierarquiaFinal, 2, 2);
  faixas->addWidget(GroupBoxHierarquias, 1, 0);

  GroupBoxDepartamento =
      makeControl<QGroupBox>(QStringLiteral("GroupBoxDepartamento"), client(), s("Departamentos"));
  auto* ld = new QGridLayout(GroupBoxDepartamento);
  txtDepartamentoInicial =
      makeControl<QLineEdit>(QStringLiteral("txtDepartamentoInicial"), GroupBoxDepartamento);
  txtNomeDepartamentoInicial =
      makeControl<QLineEdit>(QStringLiteral("txtNomeDepartamentoInicial"), GroupBoxDepartamento);
  txtDepartamentoFinal = makeControl<QLineEdit>(QStringLiteral("txtDepartamentoFinal"), GroupBoxDepartamento);
  txtNomeDepartamentoFinal =
      makeControl<QLineEdit>(QStringLiteral("txtNomeDepartamentoFinal"), GroupBoxDepartamento);
  dpTamanho = makeControl<QSpinBox>(QStringLiteral("dpTamanho"), GroupBoxDepartamento);
  dpTamanho->setRange(0, 25);
  ld->addWidget(txtDepartamentoInicial, 0, 0);
  ld->addWidget(txtNomeDepartamentoInicial, 0, 1);
  ld->addWidget(txtDepartamentoFinal, 1, 0);
  ld->addWidget(txtNomeDepartamentoFinal, 1, 1);
  ld->addWidget(dpTamanho, 2, 0);
  faixas->addWidget(GroupBoxDepartamento, 1, 1);

  // The single person.
  auto* lc = new QVBoxLayout(tbsColaborador);
  chkColaboradorEspecifico =
      caixa("chkColaboradorEspecifico", tbsColaborador, "Emissão de apenas um colaborador", lc);
  grpColaboradorEspecifico =
      makeControl<QGroupBox>(QStringLiteral("grpColaboradorEspecifico"), tbsColaborador);
  auto* lp = new QVBoxLayout(grpColaboradorEspecifico);
  fraColaborador = makeControl<TFrameTipoPessoa>(QStringLiteral("fraColaborador"), grpColaboradorEspecifico);
  lp->addWidget(fraColaborador);
  lc->addWidget(grpColaboradorEspecifico);

  // Set in code as well as by the user: each change recomputes the controls.
  for (QCheckBox* c : {chkColaboradorEspecifico, chkValidarColaboradores, chkValidarHierarquias,
                       chkValidarDepartamentos, CheckBoxHierarquia})
    connect(c, &QCheckBox::toggled, this, [this] { AtualizarControles(); });
}

TFormValidacaoDadosCadastrais::~TFormValidacaoDadosCadastrais() = default;

void TFormValidacaoDadosCadastrais::FormCreate() {
  TFormModelo::FormCreate();
  fHelpKeyword = QStringLiteral("manual_usuario:fp:fp_validacao_dados_cadastrais_esocial");
  fParametros.clear();
}

void TFormValidacaoDadosCadastrais::FormShow() {
  TFormModelo::FormShow();
  RestauraVariaveis();
  pgcOpcoes->setCurrentWidget(tbsOpcoesEmissao);
}

void TFormValidacaoDadosCadastrais::AtualizarControles() {
  const bool colaboradores = chkValidarColaboradores->isChecked();
  if (!colaboradores) chkColaboradorEspecifico->setChecked(false);
  chkColaboradorEspecifico->setEnabled(colaboradores);
  fraColaborador->setEditable(colaboradores);
  const bool individual = chkColaboradorEspecifico->isChecked();
  fraTipoColaborador->setEnable(colaboradores && !individual);
  if (!individual && fraColaborador->IdPessoa() != 0) fraColaborador->ClearFrame();
  if (chkColaboradorEspecifico->isEnabled()) {
    const QColor cor = individual ? QColor(Qt::red) : QColor(Qt::black);
    pintar(fraColaborador->lblID, cor);
    pintar(fraColaborador->lblMatricula, cor);
    fraColaborador->setEditable(individual);
  }

  const bool faixaHierarquia = !individual || chkValidarHierarquias->isChecked();
  habilitarFilhos(GroupBoxHierarquias, faixaHierarquia);
  const bool final_ = faixaHierarquia && CheckBoxHierarquia->isChecked();
  txtHierarquiaFinal->setEnabled(final_);
  btnPesquisaHierarquiaFinal->setEnabled(final_);

  const bool departamentos = !individual || chkValidarDepartamentos->isChecked();
  habilitarFilhos(GroupBoxDepartamento, departamentos);
  habilitarFilhos(GroupBoxAgrupamento, departamentos);
  habilitarFilhos(grpOutrasOpcoes, !individual);
  for (QLineEdit* e : {txtNomeHierarquiaInicial, txtNomeHierarquiaFinal, txtNomeDepartamentoInicial,
                       txtNomeDepartamentoFinal})
    e->setEnabled(false);
}

bool TFormValidacaoDadosCadastrais::Validar() {
  core::TListaOcorrencias erros;
  const QList<QCheckBox*> registros = grpRegistros->findChildren<QCheckBox*>();
  const bool algumRegistro =
      std::any_of(registros.cbegin(), registros.cend(), [](const QCheckBox* c) { return c->isChecked(); });
  if (!algumRegistro) erros.append({s("Nenhuma opção de validação selecionada"), {}});
  const bool individual = chkColaboradorEspecifico->isChecked();
  if (!individual && chkValidarColaboradores->isChecked() && !fraTipoColaborador->existeTipoSelecionado())
    erros.append({s("Nenhum tipo de colaborador selecionado"), {}});
  if (!chkErros->isChecked() && !chkCriticas->isChecked() && !chkAdvertencias->isChecked())
    erros.append({s("Nenhum tipo de análise selecionado"), {}});
  if (individual && fraColaborador->IdPessoa() == 0)
    erros.append({s("Colaborador não especificado para emissão individual"), {}});
  if (erros.isEmpty()) return true;
  core::mostrarOcorrencias(&erros, nullptr, nullptr);
  return false;
}

void TFormValidacaoDadosCadastrais::addParametrosDefault() {
  fParametros.clear();
  const auto temLinhas = [this](const char* tabela) {
    const db::MemDataSet* t =
        fConsultaCriticas ? fConsultaCriticas->GetDataSet(QString::fromLatin1(tabela)) : nullptr;
    return t && t->RecordCount() > 0;
  };
  const auto booleano = [this](const char* nome, bool valor) {
    fParametros.push_back({QString::fromLatin1(nome), rtl::TFieldType::ftBoolean, rtl::Variant(valor)});
  };
  booleano("ppPaginaPorColaborador", chkPaginaPorColaborador->isChecked());
  booleano("ppImprimeColaboradores", temLinhas("colaboradores"));
  booleano("ppImprimeCargos", temLinhas("cargos"));
  booleano("ppImprimeFuncoes", temLinhas("funcoes"));
  booleano("ppImprimeHorarios", temLinhas("horarios"));
  booleano("ppImprimeHierarquias", temLinhas("hierarquias"));
  booleano("ppImprimeDepartamentos", temLinhas("departamentos"));
  booleano("ppImprimeEventos", temLinhas("eventos"));
  booleano("ppImprimeEstabelecimentos", temLinhas("estabelecimentos"));
}

QStringList TFormValidacaoDadosCadastrais::adicionarDetalhesLog() const {
  QStringList detalhes;
  if (chkColaboradorEspecifico->isChecked() && fraColaborador->IdPessoa() != 0)
    detalhes << s("Colaborador específico: ") + QString::number(fraColaborador->IdPessoa());
  return detalhes;
}

void TFormValidacaoDadosCadastrais::btnSalvarClick() {
  TFormModelo::btnSalvarClick();
  if (!Validar()) return;
  SalvaVariaveis();

  TOpcoesConsulta o;
  const bool individual = chkColaboradorEspecifico->isChecked() && fraColaborador->IdPessoa() != 0;
  o.ColaboradorIndividual = individual;
  o.IdPessoa = fraColaborador->IdPessoa();
  o.Erros = chkErros->isChecked();
  o.Criticas = chkCriticas->isChecked();
  o.Advertencias = chkAdvertencias->isChecked();
  if (ComboBoxAgrupamento->currentIndex() > 0) o.OrdemEmissao.insert(oeDepartamento);
  o.OrdemEmissao.insert(ComboBoxOrdenacao->currentIndex() == 0 ? oeNome : oeCodigo);
  if (!chkColaboradorEspecifico->isChecked()) {
    o.TipoPessoa = fraTipoColaborador->getSelecionados(QString());
    o.HierarquiaInicial = txtHierarquiaInicial->text().trimmed();
    o.HierarquiaFinal = CheckBoxHierarquia->isChecked() ? txtHierarquiaFinal->text().trimmed() : QString();
    o.DepartamentoInicial = txtDepartamentoInicial->text().trimmed();
    o.DepartamentoFinal = txtDepartamentoFinal->text().trimmed();
  }
  o.QuebraDepartamento = dpTamanho->value();
  o.ValidarColaboradores = chkValidarColaboradores->isChecked();
  o.ValidarCargos = chkValidarCargos->isChecked();
  o.ValidarFuncoes = chkValidarFuncoes->isChecked();
  o.ValidarHorariosTrabalho = chkValidarHorariosTrabalho->isChecked();
  o.ValidarHierarquias = chkValidarHierarquias->isChecked();
  o.ValidarDepartamentos = chkValidarDepartamentos->isChecked();
  o.ValidarEventos = chkValidarEventos->isChecked();
  o.ValidarEstabelecimentos = chkValidarEstabelecimentos->isChecked();
  o.IncluirInativos = chkIncluirInativos->isChecked();

  fConsultaCriticas = std::make_unique<TConsultaCriticasCadastro>(o);
  // The run's object goes whatever happens.
  struct Liberar {
    std::unique_ptr<TConsultaCriticasCadastro>& p;
    ~Liberar() { p.reset(); }
  } liberar{fConsultaCriticas};
  fConsultaCriticas->Processar();
  if (!fConsultaCriticas->HasOcorrencias()) {
    msgAlerta(s("Nenhuma ocorrência localizada para os filtros aplicados"));
    return;
  }
  addParametrosDefault();
  reports::TImpressaoRelatorio impressao;
  for (const char* tabela : kTabelas)
    impressao.dataSets.push_back(fConsultaCriticas->GetDataSet(QString::fromLatin1(tabela)));
  for (int i = 0; i < 8; ++i) impressao.fieldLinks[size_t(i)] = QStringLiteral("idMaster;");
  impressao.parametros = fParametros;
  impressao.local = reports::TLocalRelatorio::lDatabase;
  impressao.idRelatorio = relatorioValidacaoDadosCadastrais();
  reports::ImprimeRelatorio(impressao);
}

QList<QCheckBox*> TFormValidacaoDadosCadastrais::caixasGravadas() const {
  return {chkErros,
          chkCriticas,
          chkAdvertencias,
          chkValidarColaboradores,
          chkValidarCargos,
          chkValidarFuncoes,
          chkValidarHorariosTrabalho,
          chkValidarHierarquias,
          chkValidarDepartamentos,
          chkValidarEventos,
          chkValidarEstabelecimentos,
          chkIncluirInativos};
}

void TFormValidacaoDadosCadastrais::SalvaVariaveis() {
  core::TVariavelRotina v(objectName(), getUserId());
  core::GravaValor(v, *fraTipoColaborador);
  core::GravaValor(v, chkPaginaPorColaborador);
  for (QCheckBox* c : caixasGravadas()) core::GravaValor(v, c);
}

void TFormValidacaoDadosCadastrais::RestauraVariaveis() {
  core::TVariavelRotina v(objectName(), getUserId());
  const QString tipos = core::LeValor(v, *fraTipoColaborador);
  if (!tipos.isEmpty()) {
    fraTipoColaborador->marcarTodos(false);
    fraTipoColaborador->selecionarTipos(TPessoas(core::tiposPessoaDoTexto(tipos)));
  }
  chkPaginaPorColaborador->setChecked(core::LeValor(v, chkPaginaPorColaborador));
  // A box never stored comes up checked.
  for (QCheckBox* c : caixasGravadas()) {
    const QString salvo = v.Ler(c->objectName()).trimmed();
    c->setChecked(salvo.isEmpty() || salvo == u"1");
  }
  fraColaborador->setEditable(false);
  AtualizarControles();
}

}  // namespace kelpo::ui
