#include "formula/screens/forms/FrmFormula.h"

#include "core/base/Contexto.h"
#include "core/base/Ocorrencias.h"
#include "core/db/QueryBuilder.h"
#include "core/dictionary/Database.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "core/dictionary/Tabela.h"
#include "core/util/Item.h"
#include "formula/screens/forms/MacroMemo.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/MessageDialogs.h"
#include "ui/lists/ListaCodigos.h"
#include "ui/lists/putGeral.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kelpo::formula {

namespace {

const QString kCaption = QStringLiteral("Cadastro: Fórmula");

int tamanhoCodigo() {
  const auto dicionario = core::dicionarioPublicado();
  const core::TTabela* t = dicionario ? dicionario->getTabela(QStringLiteral("formulas")) : nullptr;
  const core::TCampo* c = t ? t->getCampo(QStringLiteral("codigo")) : nullptr;
  return c ? c->getTamanho() : 4;
}

}  // namespace

TFormFormula::TFormFormula(QWidget* parent) : ui::TFormModeloCadastro(parent) {
  setObjectName(QStringLiteral("FormFormula"));
  SetCaption(kCaption);
  auto* l = new QGridLayout(client());
  auto label = [&](const char* nome, const QString& texto) {
    return widgets::makeControl<QLabel>(QString::fromLatin1(nome), client(), texto);
  };
  edtCodigo = widgets::makeControl<QLineEdit>(QStringLiteral("edtCodigo"), client());
  edtCodigo->setMaxLength(tamanhoCodigo());
  edtNome = widgets::makeControl<QLineEdit>(QStringLiteral("edtNome"), client());
  cmbFinalidade = widgets::makeControl<QComboBox>(QStringLiteral("cmbFinalidade"), client());
  rgTipoRetorno = widgets::makeControl<QGroupBox>(QStringLiteral("rgTipoRetorno"), client());
  rgTipoRetorno->setTitle(QStringLiteral(" Tipo de retorno "));
  auto* grade = new QGridLayout(rgTipoRetorno);
  tipos_ = new QButtonGroup(this);
  rbValor =
      widgets::makeControl<QRadioButton>(QStringLiteral("rbValor"), rgTipoRetorno, QStringLiteral("Valor"));
  rbData =
      widgets::makeControl<QRadioButton>(QStringLiteral("rbData"), rgTipoRetorno, QStringLiteral("Data"));
  rbLogico = widgets::makeControl<QRadioButton>(QStringLiteral("rbLogico"), rgTipoRetorno,
                                                QStringLiteral("Lógico (V/F)"));
  rbTexto =
      widgets::makeControl<QRadioButton>(QStringLiteral("rbTexto"), rgTipoRetorno, QStringLiteral("Texto"));
  int i = 0;
  for (QRadioButton* rb : {rbValor, rbData, rbLogico, rbTexto}) {
    tipos_->addButton(rb, i);
    grade->addWidget(rb, i % 2, i / 2);
    ++i;
  }
  memoFormula = new TMacroMemo(client());
  memoFormula->setObjectName(QStringLiteral("memoFormula"));
  btnValidar = widgets::makeControl<ui::TImageButton>(QStringLiteral("btnValidar"), client(),
                                                      QStringLiteral("&Validar fórmula"));
  connect(btnValidar, &ui::TImageButton::acionado, this, [this] { btnValidarClick(); });
  connect(edtCodigo, &QLineEdit::editingFinished, this, [this] { completarCodigo(); });

  l->addWidget(label("lblCodigo", QStringLiteral("Código")), 0, 0);
  l->addWidget(edtCodigo, 0, 1);
  l->addWidget(label("lblDescricao", QStringLiteral("Descrição")), 1, 0);
  l->addWidget(edtNome, 1, 1);
  l->addWidget(label("lblFinalidade", QStringLiteral("Finalidade")), 2, 0);
  l->addWidget(cmbFinalidade, 2, 1);
  l->addWidget(rgTipoRetorno, 3, 0, 1, 2);
  l->addWidget(label("lblFormula", QStringLiteral("Fórmula")), 4, 0);
  l->addWidget(memoFormula, 5, 0, 1, 2);
  l->addWidget(
      label("lblObservacao",
            QStringLiteral("Use o botão \"validar fórmula\" para verificar se a fórmula está correta.")),
      6, 0, 1, 2);
  l->addWidget(btnValidar, 7, 1, Qt::AlignRight);
  addUncontroledControls(btnValidar);
  ControleAcesso1->PontoPrincipal = QStringLiteral("cadastro_formulas");

  preencherFinalidades({QStringLiteral("UG"), QStringLiteral("IN"), QStringLiteral("PT")});
}

void TFormFormula::preencherFinalidades(const QStringList& codigos) {
  rtl::TStringList lista;
  ui::putFinalidadesFormulas(lista);
  ui::adicionarItem(lista, QStringLiteral("Ponto eletrônico"), QStringLiteral("PT"),
                    QStringLiteral("Ponto eletrônico"));
  cmbFinalidade->clear();
  for (const QString& codigo : codigos) {
    const int indice = core::getIndice(codigo, &lista);
    if (indice >= 0) cmbFinalidade->addItem(lista.Strings(indice), codigo);
  }
  cmbFinalidade->setCurrentIndex(-1);
}

TFormulaType TFormFormula::tipoEscolhido() const {
  switch (tipos_->checkedId()) {
    case 0:
      return ftCurrency;
    case 1:
      return ftDateTime;
    case 2:
      return ftBoolean;
    case 3:
      return ftString;
    default:
      return ftUndefined;
  }
}

QString TFormFormula::finalidadeEscolhida() const {
  return cmbFinalidade->currentIndex() < 0 ? QString() : cmbFinalidade->currentData().toString();
}

void TFormFormula::marcarTipo(const QString& letra) {
  tipos_->setExclusive(false);
  for (QAbstractButton* b : tipos_->buttons()) b->setChecked(false);
  tipos_->setExclusive(true);
  const QString letras = QStringLiteral("VDBT");
  const int indice = letra.isEmpty() ? -1 : int(letras.indexOf(letra.at(0)));
  if (indice >= 0) tipos_->button(indice)->setChecked(true);
}

void TFormFormula::completarCodigo() {
  edtCodigo->setText(completarCodigoFormula(edtCodigo->text(), edtCodigo->maxLength()));
}

bool TFormFormula::validarFormula(QString* mensagem) {
  const TFormulaType tipo = tipoEscolhido();
  if (tipo == ftUndefined) {
    widgets::MessageDlg(QStringLiteral("Tipo de retorno indefinido"), widgets::MsgDlgType::Error,
                        widgets::mbOK, widgets::mrNone, Caption());
    memoFormula->setFocus();
    return false;
  }
  const TResultadoValidacao r =
      formula::validarFormula(memoFormula->Text(), tipo, classeValidacao(finalidadeEscolhida()));
  if (!r.correta && r.posicao > 0) memoFormula->posicionarCursor(r.posicao);
  if (mensagem) *mensagem = r.mensagem;
  memoFormula->setFocus();
  return r.correta;
}

void TFormFormula::btnValidarClick() {
  QString mensagem;
  if (validarFormula(&mensagem) && !memoFormula->Text().trimmed().isEmpty()) {
    widgets::MessageDlg(QStringLiteral("A fórmula está correta"), widgets::MsgDlgType::Information,
                        widgets::mbOK, widgets::mrNone, QStringLiteral("Informação"));
    return;
  }
  QString texto = QStringLiteral("A fórmula está incorreta");
  if (!mensagem.isEmpty()) texto += u'\r' + mensagem;
  widgets::MessageDlg(texto, widgets::MsgDlgType::Error, widgets::mbOK, widgets::mrNone,
                      QStringLiteral("Erro"));
}

void TFormFormula::setup() {
  db::DataSet* ds = dataSet();
  if (!ds || !ds->Active()) return;
  auto texto = [ds](const char* campo) { return ds->FieldByName(QString::fromLatin1(campo)).AsString(); };
  edtCodigo->setText(texto("codigo").trimmed());
  edtNome->setText(texto("nome"));
  marcarTipo(texto("tipoRetorno").left(1));
  memoFormula->setText(texto("formula"));
  cmbFinalidade->setCurrentIndex(cmbFinalidade->findData(texto("finalidade").trimmed()));
}

void TFormFormula::getup() {
  db::DataSet* ds = dataSet();
  if (!ds || (ds->State() != db::dsEdit && ds->State() != db::dsInsert)) return;
  completarCodigo();
  if (Estado() == ui::ecInclusao)
    ds->FieldByName(QStringLiteral("codigo")).SetAsString(edtCodigo->text().trimmed());
  ds->FieldByName(QStringLiteral("nome")).SetAsString(edtNome->text());
  const int tipo = tipos_->checkedId();
  ds->FieldByName(QStringLiteral("tipoRetorno"))
      .SetAsString(tipo < 0 ? QString() : QStringLiteral("VDBT").mid(tipo, 1));
  ds->FieldByName(QStringLiteral("formula")).SetAsString(memoFormula->Text());
  ds->FieldByName(QStringLiteral("finalidade")).SetAsString(finalidadeEscolhida());
  ds->FieldByName(QStringLiteral("dataCadastro")).SetAsDateTime(rtl::Date());
  db::Field& usuario = ds->FieldByName(QStringLiteral("idUsuarioCadastro"));
  if (getUserId() > 0)
    usuario.SetAsInteger(getUserId());
  else
    usuario.SetValue(rtl::Variant());
}

bool TFormFormula::validar() {
  core::TOcorrencias ocorrencias;
  const QString codigo = edtCodigo->text().trimmed();
  if (Estado() == ui::ecInclusao && !codigo.isEmpty()) {
    core::TQueryBuilder b(QStringLiteral("formulas"), QStringLiteral("f"), false);
    b.setFields(QStringLiteral("f.codigo"));
    b.addWhere(QStringLiteral("f.codigo = :codigo"), {{QStringLiteral("codigo"), codigo}});
    if (!b.CreateQuery()->IsEmpty()) {
      ocorrencias.addErros(QStringLiteral("Já existe uma fórmula com este código"));
      edtCodigo->setFocus();
    }
  }
  if (codigo.isEmpty()) ocorrencias.addErros(QStringLiteral("Código da fórmula não informado"));
  if (edtNome->text().trimmed().isEmpty())
    ocorrencias.addErros(QStringLiteral("Descrição da fórmula não informada"));
  if (tipoEscolhido() == ftUndefined)
    ocorrencias.addErros(QStringLiteral("Tipo de retorno da fórmula não informada"));
  if (memoFormula->Text().trimmed().isEmpty())
    ocorrencias.addErros(QStringLiteral("Sintaxe da fórmula não informada"));
  QString mensagem;
  if (!validarFormula(&mensagem)) {
    QString texto = QStringLiteral("A fórmula está incorreta");
    if (!mensagem.isEmpty()) texto += u'\r' + mensagem;
    ocorrencias.addErros(texto);
  }
  validacaoExtra(ocorrencias);
  ultimasOcorrencias_.clear();
  for (const core::TMensagemOcorrencia& m : ocorrencias.getErros()) ultimasOcorrencias_ << m.texto;
  if (!ocorrencias.foundOcorrencias()) return true;
  ocorrencias.viewOcorrencias(Caption());
  return false;
}

void TFormFormula::salvar() {
  if (db::DataSet* ds = dataSet();
      ds && ds->FieldByName(QStringLiteral("finalidade")).AsString().trimmed().isEmpty())
    ds->FieldByName(QStringLiteral("finalidade")).SetAsString(QStringLiteral("UG"));
  ui::TFormModeloCadastro::salvar();
}

void TFormFormula::btnAlterarClick() {
  ui::TFormModeloCadastro::btnAlterarClick();
  edtCodigo->setEnabled(false);
  rgTipoRetorno->setEnabled(false);
}

void TFormFormula::visualizarLog() {
  const core::IUsuarioLogado* u = core::contextoAtual().usuario;
  ui::visualizaLogRegistroSelecionado(u ? u->login() : QString(), QStringLiteral("formulas"),
                                      edtCodigo->text().trimmed());
}

TFormFormulaFolha::TFormFormulaFolha(QWidget* parent) : TFormFormula(parent) {
  setObjectName(QStringLiteral("FormFormulaFolha"));
  setProperty("helpKeyword", QStringLiteral("manual_usuario:fp:fp_formulas_calculo"));
  preencherFinalidades(
      {QStringLiteral("UG"), QStringLiteral("CF"), QStringLiteral("CC"), QStringLiteral("IN")});
}

void TFormFormulaFolha::btnAlterarClick() {
  TFormFormula::btnAlterarClick();
  cmbFinalidade->setEnabled(false);
}

void TFormFormulaFolha::validacaoExtra(core::TOcorrencias& ocorrencias) {
  if (finalidadeEscolhida().isEmpty())
    ocorrencias.addErros(QStringLiteral("Finalidade da fórmula não especificada"));
}

widgets::TModalResult criarFormula(db::DataSet* dataSet) {
  return ui::TFormModeloDados::abrirFormulario<TFormFormula>(dataSet);
}

widgets::TModalResult criarFormulaFolha(db::DataSet* dataSet) {
  return ui::TFormModeloDados::abrirFormulario<TFormFormulaFolha>(dataSet);
}

}  // namespace kelpo::formula
