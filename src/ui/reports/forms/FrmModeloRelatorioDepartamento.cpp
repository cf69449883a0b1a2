#include "ui/reports/forms/FrmModeloRelatorioDepartamento.h"

#include "core/base/Constantes.h"
#include "core/base/Contexto.h"
#include "core/db/QueryBuilder.h"
#include "core/util/Item.h"
#include "core/util/Variavel.h"
#include "core/util/uDepartamento.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/FormRegistry.h"
#include "platform/widgets/MaskEdit.h"
#include "ui/audit/uLog.h"
#include "ui/forms/FrmModeloDados.h"
#include "ui/lists/putGeral.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace kelpo::ui::reports {

namespace {

int noves(const QString& mascara) {
  return int(mascara.count(QLatin1Char('9')));
}

void preencher(QComboBox* combo, const rtl::TStringList& itens) {
  combo->clear();
  for (int i = 0; i < itens.Count(); ++i) combo->addItem(itens.Strings(i), core::getCodigo(i, &itens));
}

// A masked code field's code: the mask shows unfilled positions as blanks.
QString codigo(const widgets::MaskEdit* campo) {
  return campo->Text().trimmed();
}

QString simNao(bool valor) {
  return valor ? QStringLiteral("Sim") : QStringLiteral("Não");
}

}  // namespace

int localizarPrefixo(const std::vector<TCodigoNome>& lista, const QString& prefixo) {
  for (size_t i = 0; i < lista.size(); ++i)
    if (lista[i].codigo.startsWith(prefixo)) return int(i);
  return -1;
}

std::vector<TCodigoNome> codigosPermitidos(const QString& tabela) {
  core::TQueryBuilder builder(tabela, QStringLiteral("t"));
  builder.setFields(QStringLiteral("t.codigo, t.nome"));
  builder.setOrderBy(QStringLiteral("t.codigo"));
  std::unique_ptr<db::Query> q = builder.CreateQuery();
  std::vector<TCodigoNome> lista;
  for (q->First(); !q->Eof(); q->Next())
    lista.push_back({q->FieldByName(QStringLiteral("codigo")).AsString(),
                     q->FieldByName(QStringLiteral("nome")).AsString()});
  return lista;
}

TFormModeloRelatorioDepartamento::TFormModeloRelatorioDepartamento(QWidget* parent)
    : TFormModeloRelatorioPadrao(parent) {
  ControleAcesso1->ControlaAcesso = false;
  btnSalvar->setText(QStringLiteral("&Visualizar"));
  auto* principal = new QVBoxLayout(client());
  GroupBox1 = new QGroupBox(QStringLiteral("Opções de filtragem"), client());
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  principal->addWidget(GroupBox1);
  auto* filtros = new QVBoxLayout(GroupBox1);

  auto* linha = new QHBoxLayout;
  GroupBoxOrdenacao = new QGroupBox(QStringLiteral(" Ordenação "), GroupBox1);
  ComboBoxOrdenacao = new QComboBox(GroupBoxOrdenacao);
  ComboBoxOrdenacao->setObjectName(QStringLiteral("ComboBoxOrdenacao"));
  (new QVBoxLayout(GroupBoxOrdenacao))->addWidget(ComboBoxOrdenacao);
  GroupBoxAgrupamento = new QGroupBox(QStringLiteral(" Agrupamento "), GroupBox1);
  ComboBoxAgrupamento = new QComboBox(GroupBoxAgrupamento);
  ComboBoxAgrupamento->setObjectName(QStringLiteral("ComboBoxAgrupamento"));
  CheckBoxSaltoPaginaDepto =
      new QCheckBox(QStringLiteral("Saltar página por departamento"), GroupBoxAgrupamento);
  CheckBoxSaltoPaginaDepto->setObjectName(QStringLiteral("CheckBoxSaltoPaginaDepto"));
  auto* agrupamento = new QVBoxLayout(GroupBoxAgrupamento);
  agrupamento->addWidget(ComboBoxAgrupamento);
  agrupamento->addWidget(CheckBoxSaltoPaginaDepto);
  linha->addWidget(GroupBoxOrdenacao);
  linha->addWidget(GroupBoxAgrupamento);
  filtros->addLayout(linha);

  GroupBoxDepartamento = new QGroupBox(QStringLiteral(" Departamentos "), GroupBox1);
  auto* grade = new QGridLayout(GroupBoxDepartamento);
  auto campo = [&](int linhaGrade, const QString& rotulo, const QString& nome, widgets::MaskEdit*& codigo,
                   QLineEdit*& descricao, QToolButton*& pesquisa) {
    grade->addWidget(new QLabel(rotulo, GroupBoxDepartamento), linhaGrade, 0);
    codigo = new widgets::MaskEdit(GroupBoxDepartamento);
    codigo->setObjectName(QStringLiteral("txtDepartamento") + nome);
    descricao = new QLineEdit(GroupBoxDepartamento);
    descricao->setObjectName(QStringLiteral("txtNomeDepartamento") + nome);
    descricao->setReadOnly(true);
    pesquisa = new QToolButton(GroupBoxDepartamento);
    pesquisa->setObjectName(QStringLiteral("btnPesquisaDepartamento") + nome);
    pesquisa->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    grade->addWidget(codigo, linhaGrade, 1);
    grade->addWidget(pesquisa, linhaGrade, 2);
    grade->addWidget(descricao, linhaGrade, 3);
    widgets::MaskEdit* c = codigo;
    connect(codigo, &QLineEdit::editingFinished, this, [this, c] { txtDepartamentoInicialExit(c); });
    connect(pesquisa, &QToolButton::clicked, this, [this, c] { btnPesquisaDepartamentoInicialClick(c); });
  };
  campo(0, QStringLiteral("Nível inicial"), QStringLiteral("Inicial"), txtDepartamentoInicial,
        txtNomeDepartamentoInicial, btnPesquisaDepartamentoInicial);
  campo(1, QStringLiteral("Nível final"), QStringLiteral("Final"), txtDepartamentoFinal,
        txtNomeDepartamentoFinal, btnPesquisaDepartamentoFinal);
  grade->setColumnStretch(3, 1);
  filtros->addWidget(GroupBoxDepartamento);
  connect(ComboBoxAgrupamento, &QComboBox::activated, this, [this] { ComboBoxAgrupamentoChange(); });
  resize(457, 217 + 60);
}

TFormModeloRelatorioDepartamento::~TFormModeloRelatorioDepartamento() = default;

void TFormModeloRelatorioDepartamento::FormCreate() {
  TFormModeloRelatorioPadrao::FormCreate();
  const core::IUsuarioLogado* usuario = core::contextoAtual().usuario;
  temRestricao = usuario && usuario->restricoesAtivas();
  dpTamanho = 0;
  Variavel = std::make_unique<core::TVariavelRotina>(objectName(), -1);
  qrDepartamentos = codigosPermitidos(QStringLiteral("departamentos"));
  if (!qrDepartamentos.empty()) {
    txtDepartamentoInicial->SetText(qrDepartamentos.front().codigo);
    txtNomeDepartamentoInicial->setText(qrDepartamentos.front().nome);
    txtDepartamentoFinal->SetText(qrDepartamentos.back().codigo);
    txtNomeDepartamentoFinal->setText(qrDepartamentos.back().nome);
  }
  rtl::TStringList tipos;
  putOrdenacao(tipos);
  preencher(ComboBoxOrdenacao, tipos);
  ComboBoxOrdenacao->setCurrentIndex(ComboBoxOrdenacao->count() > 0 ? 0 : -1);
  rtl::TStringList quebras;
  putQuebraDepartamento(quebras);
  preencher(ComboBoxAgrupamento, quebras);
  ComboBoxAgrupamento->setCurrentIndex(0);
  ComboBoxAgrupamentoChange();
  btnSalvar->setFocus();
}

void TFormModeloRelatorioDepartamento::FormShow() {
  TFormModeloRelatorioPadrao::FormShow();
  RestauraVariaveis();
  temRestricao = false;
}

void TFormModeloRelatorioDepartamento::putOrdenacao(rtl::TStringList& tipos) {
  tipos.AddObject(QStringLiteral("Alfabética"),
                  std::make_shared<core::TItem>(QStringLiteral("0"), QStringLiteral("Alfabética")));
  tipos.AddObject(QStringLiteral("Numérica"),
                  std::make_shared<core::TItem>(QStringLiteral("1"), QStringLiteral("Numérica")));
}

void TFormModeloRelatorioDepartamento::ComboBoxAgrupamentoChange() {
  const int nivel = std::max(0, ComboBoxAgrupamento->currentIndex());
  const int anterior = dpTamanho;
  if (!CheckBoxSaltoPaginaDepto->isHidden()) {
    if (nivel == 0) CheckBoxSaltoPaginaDepto->setChecked(false);
    CheckBoxSaltoPaginaDepto->setEnabled(nivel > 0);
  }
  dpTamanho = nivel > 0 ? core::getTamanhoTotalDepartamento(nivel) : noves(core::MASK_DEPARTAMENTO);
  QString inicial = codigo(txtDepartamentoInicial);
  QString final = codigo(txtDepartamentoFinal);
  if (dpTamanho > anterior) {
    // A finer level: widen the range to the codes under the coarser ones.
    const int i = localizarPrefixo(qrDepartamentos, inicial);
    if (i >= 0) inicial = qrDepartamentos[size_t(i)].codigo;
    const QString prefixoFinal = final;
    for (int f = localizarPrefixo(qrDepartamentos, prefixoFinal);
         f >= 0 && f < int(qrDepartamentos.size()) &&
         qrDepartamentos[size_t(f)].codigo.startsWith(prefixoFinal);
         ++f)
      final = qrDepartamentos[size_t(f)].codigo;
  }
  dpMascara = nivel > 0 ? core::getMascaraDepartamentoParcial(nivel) : core::MASK_DEPARTAMENTO;
  // The new mask first, so that a longer code fits.
  txtDepartamentoInicial->SetEditMask(dpMascara);
  txtDepartamentoInicial->SetText(inicial.left(dpTamanho));
  txtDepartamentoFinal->SetEditMask(dpMascara);
  txtDepartamentoFinal->SetText(final.left(dpTamanho));
  ajustarDepartamento();
}

void TFormModeloRelatorioDepartamento::ajustarDepartamento() {
  for (widgets::MaskEdit* campo : {txtDepartamentoInicial, txtDepartamentoFinal}) {
    const QString texto = codigo(campo).left(dpTamanho);
    campo->SetEditMask(dpMascara);
    campo->SetText(texto);
  }
  txtDepartamentoInicialExit(txtDepartamentoInicial);
  txtDepartamentoInicialExit(txtDepartamentoFinal);
}

void TFormModeloRelatorioDepartamento::sairCampo(widgets::MaskEdit* campo, QLineEdit* nome,
                                                 const std::vector<TCodigoNome>& lista, bool inicial,
                                                 bool restrito, const QString& mensagem,
                                                 bool codigoCompleto) {
  const QString digitado = codigo(campo);
  if (digitado.isEmpty()) {
    nome->clear();
    return;
  }
  const int i = localizarPrefixo(lista, digitado);
  if (i >= 0) {
    nome->setText(lista[size_t(i)].nome);
    if (codigoCompleto) campo->SetText(lista[size_t(i)].codigo);
  } else if (restrito && !lista.empty()) {
    const TCodigoNome& limite = inicial ? lista.front() : lista.back();
    campo->SetText(codigoCompleto ? limite.codigo : limite.codigo.left(dpTamanho));
    nome->setText(limite.nome);
  } else {
    campo->Clear();
    nome->clear();
    if (!mensagem.isEmpty()) core::mostrarMensagem(mensagem, QStringLiteral("Registro não encontrado"));
  }
}

void TFormModeloRelatorioDepartamento::txtDepartamentoInicialExit(widgets::MaskEdit* campo) {
  const bool inicial = campo == txtDepartamentoInicial;
  sairCampo(campo, inicial ? txtNomeDepartamentoInicial : txtNomeDepartamentoFinal, qrDepartamentos, inicial,
            temRestricao, QStringLiteral("Departamento não localizado"), false);
}

bool TFormModeloRelatorioDepartamento::pesquisar(const QString& classeLista, widgets::MaskEdit* campo,
                                                 QLineEdit* nome, int tamanho) {
  std::unique_ptr<widgets::Form> lista;
  try {
    lista = widgets::CreateFormByName(classeLista, this);
  } catch (const rtl::Exception& e) {
    // Reached from a button: told here, never thrown through the event loop.
    core::mostrarMensagem(e.Message(), QStringLiteral("Atenção"));
    return false;
  }
  auto* consultavel = dynamic_cast<TFormModeloConsultavel*>(lista.get());
  if (!consultavel || !consultavel->dataSet()) return false;
  consultavel->setConsulta(true);
  if (lista->ShowModal() != widgets::mrOk) return false;
  db::DataSet& ds = *consultavel->dataSet();
  campo->SetText(ds.FieldByName(QStringLiteral("codigo")).AsString().left(tamanho));
  nome->setText(ds.FieldByName(QStringLiteral("nome")).AsString());
  return true;
}

void TFormModeloRelatorioDepartamento::btnPesquisaDepartamentoInicialClick(widgets::MaskEdit* campo) {
  pesquisar(QStringLiteral("TFormDepartamentoLista"), campo,
            campo == txtDepartamentoInicial ? txtNomeDepartamentoInicial : txtNomeDepartamentoFinal,
            dpTamanho);
}

QString TFormModeloRelatorioDepartamento::DepartamentoInicial() const {
  return codigo(txtDepartamentoInicial);
}

QString TFormModeloRelatorioDepartamento::DepartamentoFinal() const {
  QString limite = codigo(txtDepartamentoFinal).leftJustified(dpTamanho, QLatin1Char(' '), true);
  limite += QLatin1Char('9');
  return limite.leftJustified(noves(core::MASK_DEPARTAMENTO), QLatin1Char('9'), true);
}

void TFormModeloRelatorioDepartamento::addParametrosDefault(TParametrosRelatorio& parametros) {
  using rtl::TFieldType;
  parametros.push_back({QStringLiteral("ppQuebraDepartamento"), TFieldType::ftBoolean,
                        ComboBoxAgrupamento->isEnabled() && ComboBoxAgrupamento->currentIndex() > 0});
  parametros.push_back({QStringLiteral("ppQuebraDepartamentoPorPagina"), TFieldType::ftBoolean,
                        CheckBoxSaltoPaginaDepto->isEnabled() && CheckBoxSaltoPaginaDepto->isChecked()});
  parametros.push_back({QStringLiteral("ppMascaraDepartamento"), TFieldType::ftString, dpMascara});
}

void TFormModeloRelatorioDepartamento::adicionarDetalhesLog(TLog& log) {
  TFormModeloRelatorioPadrao::adicionarDetalhesLog(log);
  log.addDetalhe(QStringLiteral("Departamento inicial"), {}, codigo(txtDepartamentoInicial));
  log.addDetalhe(QStringLiteral("Departamento Final"), {}, codigo(txtDepartamentoFinal));
  log.addDetalhe(QStringLiteral("Agrupamento"), {}, ComboBoxAgrupamento->currentText());
  log.addDetalhe(QStringLiteral("Saltar página por departamento"), {},
                 simNao(CheckBoxSaltoPaginaDepto->isChecked()));
  log.addDetalhe(QStringLiteral("Ordenação"), {}, ComboBoxOrdenacao->currentText());
}

void TFormModeloRelatorioDepartamento::btnSalvarClick() {
  TFormModeloRelatorioPadrao::btnSalvarClick();
  SalvaVariaveis();
}

void TFormModeloRelatorioDepartamento::SalvaVariaveis() {
  Variavel->Salvar(ComboBoxOrdenacao->objectName(), ComboBoxOrdenacao->currentText());
  Variavel->Salvar(ComboBoxAgrupamento->objectName(), ComboBoxAgrupamento->currentText());
  Variavel->Salvar(txtDepartamentoInicial->objectName(), codigo(txtDepartamentoInicial));
  Variavel->Salvar(txtDepartamentoFinal->objectName(), codigo(txtDepartamentoFinal));
  Variavel->Salvar(CheckBoxSaltoPaginaDepto->objectName(),
                   QString::fromLatin1(CheckBoxSaltoPaginaDepto->isChecked() ? "1" : "0"));
}

void TFormModeloRelatorioDepartamento::restaurarTexto(widgets::MaskEdit* campo,
                                                      const std::function<void()>& sair) {
  const QString texto = Variavel->Ler(campo->objectName());
  if (!Variavel->valorEncontrado() || texto.isEmpty()) return;
  campo->SetText(texto);
  sair();
}

void TFormModeloRelatorioDepartamento::restaurarCheck(QCheckBox* caixa) {
  caixa->setChecked(Variavel->Ler(caixa->objectName()) == u"1");
}

void TFormModeloRelatorioDepartamento::RestauraVariaveis() {
  restaurarTexto(txtDepartamentoInicial, [this] { txtDepartamentoInicialExit(txtDepartamentoInicial); });
  restaurarTexto(txtDepartamentoFinal, [this] { txtDepartamentoInicialExit(txtDepartamentoFinal); });
  QString ordenacao = Variavel->Ler(ComboBoxOrdenacao->objectName());
  if (Variavel->valorEncontrado() && !ordenacao.isEmpty()) {
    if (ordenacao == u"Código") ordenacao = QStringLiteral("Numérica");  // the earlier caption
    ComboBoxOrdenacao->setCurrentIndex(ComboBoxOrdenacao->findText(ordenacao));
  }
  const QString agrupamento = Variavel->Ler(ComboBoxAgrupamento->objectName());
  if (Variavel->valorEncontrado() && !agrupamento.isEmpty())
    ComboBoxAgrupamento->setCurrentIndex(ComboBoxAgrupamento->findText(agrupamento));
  ComboBoxAgrupamentoChange();
  restaurarCheck(CheckBoxSaltoPaginaDepto);
}

// ---- TFormModeloRelatorioBasico ----

TFormModeloRelatorioBasico::TFormModeloRelatorioBasico(QWidget* parent)
    : TFormModeloRelatorioDepartamento(parent) {
  GroupBoxHierarquias = new QGroupBox(QStringLiteral(" Hierarquias "), GroupBox1);
  auto* grade = new QGridLayout(GroupBoxHierarquias);
  auto campo = [&](int linha, QLabel* rotulo, const QString& nome, widgets::MaskEdit*& codigo,
                   QLineEdit*& descricao, QToolButton*& pesquisa) {
    grade->addWidget(rotulo, linha, 0);
    codigo = new widgets::MaskEdit(GroupBoxHierarquias);
    codigo->setObjectName(QStringLiteral("txtHierarquia") + nome);
    descricao = new QLineEdit(GroupBoxHierarquias);
    descricao->setObjectName(QStringLiteral("txtNomeHierarquia") + nome);
    descricao->setReadOnly(true);
    pesquisa = new QToolButton(GroupBoxHierarquias);
    pesquisa->setObjectName(QStringLiteral("btnPesquisaHierarquia") + nome);
    pesquisa->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    grade->addWidget(codigo, linha, 1);
    grade->addWidget(pesquisa, linha, 2);
    grade->addWidget(descricao, linha, 3);
    widgets::MaskEdit* c = codigo;
    connect(codigo, &QLineEdit::editingFinished, this, [this, c] { txtHierarquiaInicialExit(c); });
    connect(pesquisa, &QToolButton::clicked, this, [this, c] { btnPesquisaHierarquiaInicialClick(c); });
  };
  campo(0, new QLabel(QStringLiteral("Nível inicial"), GroupBoxHierarquias), QStringLiteral("Inicial"),
        txtHierarquiaInicial, txtNomeHierarquiaInicial, btnPesquisaHierarquiaInicial);
  Label4 = new QLabel(QStringLiteral("Nível final"), GroupBoxHierarquias);
  Label4->setObjectName(QStringLiteral("Label4"));
  campo(1, Label4, QStringLiteral("Final"), txtHierarquiaFinal, txtNomeHierarquiaFinal,
        btnPesquisaHierarquiaFinal);
  CheckBoxHierarquia = new QCheckBox(QStringLiteral("Agrupar por hierarquia"), GroupBoxHierarquias);
  CheckBoxHierarquia->setObjectName(QStringLiteral("CheckBoxHierarquia"));
  grade->addWidget(CheckBoxHierarquia, 2, 1, 1, 3);
  grade->setColumnStretch(3, 1);
  static_cast<QVBoxLayout*>(GroupBox1->layout())->addWidget(GroupBoxHierarquias);
  connect(CheckBoxHierarquia, &QCheckBox::clicked, this, [this] { CheckBoxHierarquiaClick(); });
}

void TFormModeloRelatorioBasico::FormCreate() {
  carregando = true;
  TFormModeloRelatorioDepartamento::FormCreate();
  const core::IUsuarioLogado* usuario = core::contextoAtual().usuario;
  temRestricao = usuario && usuario->restricoesAtivas();
  qrHierarquias = codigosPermitidos(QStringLiteral("hierarquias"));
  for (widgets::MaskEdit* c : {txtHierarquiaInicial, txtHierarquiaFinal}) c->SetEditMask(MASCARA_HIERARQUIA);
  if (!qrHierarquias.empty()) {
    txtHierarquiaInicial->SetText(qrHierarquias.front().codigo);
    txtNomeHierarquiaInicial->setText(qrHierarquias.front().nome);
    txtHierarquiaFinal->SetText(qrHierarquias.back().codigo);
    txtNomeHierarquiaFinal->setText(qrHierarquias.back().nome);
  }
  CheckBoxHierarquiaClick();
  // Cleared before the restore: an unknown saved hierarchy is emptied.
  temRestricao = false;
}

void TFormModeloRelatorioBasico::FormShow() {
  TFormModeloRelatorioDepartamento::FormShow();
  temRestricao = false;
  carregando = false;
}

void TFormModeloRelatorioBasico::txtHierarquiaInicialExit(widgets::MaskEdit* campo) {
  const bool inicial = campo == txtHierarquiaInicial;
  sairCampo(campo, inicial ? txtNomeHierarquiaInicial : txtNomeHierarquiaFinal, qrHierarquias, inicial,
            temRestricao, carregando ? QString() : QStringLiteral("Hierarquia não localizada"), true);
}

void TFormModeloRelatorioBasico::btnPesquisaHierarquiaInicialClick(widgets::MaskEdit* campo) {
  // The list shows every hierarchy the user may pick, restrictions on.
  core::IUsuarioLogado* usuario = core::contextoAtual().usuario;
  const bool ignorava = usuario && usuario->getIgnorarFiltroPainel();
  if (usuario) usuario->setIgnorarFiltroPainel(false);
  struct Restaurar {
    core::IUsuarioLogado* usuario;
    bool valor;
    ~Restaurar() {
      if (usuario) usuario->setIgnorarFiltroPainel(valor);
    }
  } restaurar{usuario, ignorava};
  pesquisar(QStringLiteral("TFormHierarquiaLista"), campo,
            campo == txtHierarquiaInicial ? txtNomeHierarquiaInicial : txtNomeHierarquiaFinal, 100);
}

void TFormModeloRelatorioBasico::CheckBoxHierarquiaClick() {
  const bool agrupar = CheckBoxHierarquia->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{Label4, txtHierarquiaFinal, btnPesquisaHierarquiaFinal})
    w->setEnabled(agrupar);
}

void TFormModeloRelatorioBasico::adicionarDetalhesLog(TLog& log) {
  TFormModeloRelatorioDepartamento::adicionarDetalhesLog(log);
  log.addDetalhe(QStringLiteral("Hierarquia inicial"), {}, codigo(txtHierarquiaInicial));
  log.addDetalhe(QStringLiteral("Hierarquia Final"), {}, codigo(txtHierarquiaFinal));
  log.addDetalhe(QStringLiteral("Agrupar hierarquia"), {}, simNao(CheckBoxHierarquia->isChecked()));
}

void TFormModeloRelatorioBasico::SalvaVariaveis() {
  TFormModeloRelatorioDepartamento::SalvaVariaveis();
  Variavel->Salvar(txtHierarquiaInicial->objectName(), codigo(txtHierarquiaInicial));
  Variavel->Salvar(txtHierarquiaFinal->objectName(), codigo(txtHierarquiaFinal));
  Variavel->Salvar(CheckBoxHierarquia->objectName(),
                   QString::fromLatin1(CheckBoxHierarquia->isChecked() ? "1" : "0"));
}

void TFormModeloRelatorioBasico::RestauraVariaveis() {
  TFormModeloRelatorioDepartamento::RestauraVariaveis();
  restaurarTexto(txtHierarquiaInicial, [this] { txtHierarquiaInicialExit(txtHierarquiaInicial); });
  restaurarTexto(txtHierarquiaFinal, [this] { txtHierarquiaInicialExit(txtHierarquiaFinal); });
  restaurarCheck(CheckBoxHierarquia);
  CheckBoxHierarquiaClick();
}

void TFormModeloRelatorioBasico::addParametrosDefault(TParametrosRelatorio& parametros) {
  TFormModeloRelatorioDepartamento::addParametrosDefault(parametros);
  parametros.push_back({QStringLiteral("ppImprimeGrupoHierarquia"), rtl::TFieldType::ftBoolean,
                        CheckBoxHierarquia->isEnabled() && CheckBoxHierarquia->isChecked()});
  parametros.push_back(
      {QStringLiteral("ppMascaraHierarquia"), rtl::TFieldType::ftString, MASCARA_HIERARQUIA});
}

}  // namespace kelpo::ui::reports
