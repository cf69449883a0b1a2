#include "ui/pickers/forms/FrmModeloListaFuncionario.h"

#include "core/base/Ganchos.h"
#include "core/db/QueryBuilder.h"
#include "core/util/funcoes.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateFormat.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/MessageDialogs.h"
#include "ui/controls/forms/SelectGrid.h"
#include "ui/pickers/forms/FrameTipoPessoa.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kelpo::ui {

namespace {

// The logged user's right to an operation on an access point.
bool podeOperar(const QString& ponto, const QString& operacao) {
  const auto catalogo = core::ganchos().obter<TCatalogoAcesso>();
  if (!catalogo || !catalogo->temAcesso) return true;
  if (catalogo->getIdGrupo && catalogo->getIdGrupo() == -1) return true;
  return catalogo->temAcesso(ponto, operacao);
}

}  // namespace

TFormModeloListaFuncionario::TFormModeloListaFuncionario(QWidget* parent) : TFormModeloConsultavel(parent) {
  auto* l = new QVBoxLayout(client());
  GroupBox1 = new QGroupBox(client());
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  auto* g = new QGridLayout(GroupBox1);
  FrameTipoPessoa1 = new TFrameTipoPessoa(GroupBox1);
  FrameTipoPessoa1->setObjectName(QStringLiteral("FrameTipoPessoa1"));
  FrameTipoPessoa1->setDataField(QStringLiteral("idPessoa"));
  g->addWidget(FrameTipoPessoa1, 0, 0, 1, 4);
  auto edit = [&](const char* nome) {
    auto* e = new QLineEdit(GroupBox1);
    e->setObjectName(QString::fromLatin1(nome));
    e->setEnabled(false);
    return e;
  };
  auto rotulo = [&](const char* texto, int linha, int coluna) {
    g->addWidget(new QLabel(QString::fromUtf8(texto), GroupBox1), linha, coluna);
  };
  txtCargo = edit("txtCargo");
  txtNomeCargo = edit("txtNomeCargo");
  txtDepartamento = edit("txtDepartamento");
  txtNomeDepartamento = edit("txtNomeDepartamento");
  txtAdmissao = edit("txtAdmissao");
  txtCtpsNumero = edit("txtCtpsNumero");
  txtCtpsSerie = edit("txtCtpsSerie");
  rotulo("Cargo", 1, 0);
  g->addWidget(txtCargo, 2, 0);
  g->addWidget(txtNomeCargo, 2, 1);
  rotulo("Departamento", 1, 2);
  g->addWidget(txtDepartamento, 2, 2);
  g->addWidget(txtNomeDepartamento, 2, 3);
  rotulo("Admissão", 3, 0);
  g->addWidget(txtAdmissao, 4, 0);
  rotulo("CTPS-Número", 3, 1);
  g->addWidget(txtCtpsNumero, 4, 1);
  rotulo("CTPS-Série", 3, 2);
  g->addWidget(txtCtpsSerie, 4, 2);
  l->addWidget(GroupBox1);
  GroupBox2 = new QGroupBox(client());
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  auto* lg = new QVBoxLayout(GroupBox2);
  DBGrid1 = new TDBSelectGrid(GroupBox2);
  DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
  DBGrid1->SetDataSource(DataSource1);
  DBGrid1->SetReadOnly(true);
  DBGrid1->installEventFilter(this);
  lg->addWidget(DBGrid1);
  l->addWidget(GroupBox2, 1);

  btnSalvar->setText(QStringLiteral("&Incluir"));
  btnAlterar = new TImageButton(QStringLiteral("&Consultar"), this);
  btnAlterar->setObjectName(QStringLiteral("btnAlterar"));
  btnExcluir = new TImageButton(QStringLiteral("&Excluir"), this);
  btnExcluir->setObjectName(QStringLiteral("btnExcluir"));
  btnSelecionar = new TImageButton(QStringLiteral("&Selecionar"), this);
  btnSelecionar->setObjectName(QStringLiteral("btnSelecionar"));
  addBotao(btnAlterar, btnCancelar);
  addBotao(btnExcluir, btnCancelar);
  addBotao(btnSelecionar, btnCancelar);
  btnCancelar->setText(QStringLiteral("&Fechar"));
  for (TImageButton* b : {btnSalvar, btnAlterar, btnExcluir, btnSelecionar}) b->setEnabled(false);
  connect(btnExcluir, &TImageButton::acionado, this, [this] { btnExcluirClick(); });
  connect(btnSelecionar, &TImageButton::acionado, this, [this] { btnSelecionarClick(); });
  connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { DBGrid1DblClick(); });
  connect(DataSource1, &widgets::DataSource::dataChange, this, [this] { DataSource1DataChange(); });
  connect(FrameTipoPessoa1, &TFrameTipoPessoa::OnSelect, this, [this] { FrameTipoPessoa1Select(); });
  ControleAcesso1->addGrid(TGridAcesso{
      .DBGrid = DBGrid1, .CtrlInclusao = btnSalvar, .CtrlConsulta = btnAlterar, .CtrlExclusao = btnExcluir});
  setConsulta(false);
}

void TFormModeloListaFuncionario::FormCreate() {
  TFormModeloConsultavel::FormCreate();
  // Nothing to act on before a person is picked.
  for (TImageButton* b : {btnSalvar, btnAlterar, btnExcluir, btnSelecionar}) b->setEnabled(false);
}

void TFormModeloListaFuncionario::setConsulta(bool valor) {
  // Hidden buttons leave no hole: the bar closes up to the right.
  btnSelecionar->setVisible(valor);
  btnSelecionar->setDefault(valor);
  consulta = valor;
}

void TFormModeloListaFuncionario::setFiltro(const QString& expressao) {
  db::DataSet* ds = dataSet();
  if (!ds) return;
  ds->SetFilter(expressao);
  ds->SetFiltered(!expressao.isEmpty());
}

bool TFormModeloListaFuncionario::FrameTipoPessoa1Select() {
  for (TImageButton* b : {btnSalvar, btnAlterar, btnExcluir, btnSelecionar}) b->setEnabled(false);
  if (dataSet()) {
    dataSet()->Close();
    setDataSetProprio(nullptr);
    DataSource1->SetDataSet(nullptr);
  }
  for (QLineEdit* e : {txtCargo, txtNomeCargo, txtDepartamento, txtNomeDepartamento, txtAdmissao,
                       txtCtpsNumero, txtCtpsSerie})
    e->clear();
  if (FrameTipoPessoa1->IdPessoa() <= 0) return true;
  core::TQueryBuilder b(QStringLiteral("pessoas"), QStringLiteral("p"), true);
  b.setFields(QStringLiteral("p.*, c.codigo, c.nome nomeCargo, d.codigo, d.nome nomeDepart"));
  b.addLeftJoin(QStringLiteral("departamentos"), QStringLiteral("d"),
                QStringLiteral("d.codigo = p.codDepartamento"));
  b.addLeftJoin(QStringLiteral("cargos"), QStringLiteral("c"), QStringLiteral("c.codigo = p.codcargo"));
  b.addWhere(QStringLiteral("p.id = :id"), db::Params{{QStringLiteral("id"), FrameTipoPessoa1->IdPessoa()}});
  std::unique_ptr<db::Query> q = b.CreateQuery(true);
  if (q->IsEmpty()) {
    widgets::MessageDlg(QStringLiteral("Matrícula inexistente."), widgets::MsgDlgType::Error, widgets::mbOK);
    FrameTipoPessoa1->txtMatricula->selectAll();
    return false;
  }
  auto texto = [&](const char* campo) { return q->FieldByName(QString::fromLatin1(campo)).AsString(); };
  FrameTipoPessoa1->txtNome->setText(texto("nome"));
  const db::Field& admissao = q->FieldByName(QStringLiteral("dataAdmissao"));
  txtAdmissao->setText(admissao.IsNull() ? QString() : rtl::DateToStr(admissao.Value().toDateTime()));
  txtCargo->setText(texto("codCargo"));
  txtNomeCargo->setText(texto("nomeCargo"));
  txtDepartamento->setText(core::RetornaDepartamentoFormatado(texto("codDepartamento")));
  txtNomeDepartamento->setText(texto("nomeDepart"));
  txtCtpsNumero->setText(texto("ctps_numero"));
  txtCtpsSerie->setText(texto("ctps_serie"));
  btnSalvar->setEnabled(podeOperar(ControleAcesso1->PontoPrincipal, QStringLiteral("INC")));
  return true;
}

void TFormModeloListaFuncionario::btnExcluirClick() {
  excluir = widgets::MessageDlg(QStringLiteral("Confirma a exclusão do registro?"),
                                widgets::MsgDlgType::Confirmation, widgets::mbYesNo, widgets::mrNo,
                                QStringLiteral("Confirmação")) == widgets::mrYes;
  if (!excluir || (OnDelete && !OnDelete())) return;
  try {
    if (db::DataSet* ds = dataSet()) ds->Delete();
  } catch (const std::exception&) {
    widgets::MessageDlg(
        QStringLiteral("O registro selecionado não pode ser excluído, pois possui dependências."),
        widgets::MsgDlgType::Error, widgets::mbOK);
  }
}

void TFormModeloListaFuncionario::btnSelecionarClick() {
  SetModalResult(widgets::mrOk);
}

void TFormModeloListaFuncionario::DataSource1DataChange() {
  db::DataSet* ds = DataSource1->DataSet();
  if (ds) btnSelecionar->setEnabled(ds->Active() && !ds->IsEmpty());
}

void TFormModeloListaFuncionario::DBGrid1DblClick() {
  if (consulta)
    btnSelecionar->click();
  else if (btnAlterar->isEnabled())
    btnAlterar->click();
}

bool TFormModeloListaFuncionario::eventFilter(QObject* watched, QEvent* event) {
  if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
    auto* tecla = static_cast<QKeyEvent*>(event);
    if (tecla->key() == Qt::Key_Delete && (tecla->modifiers() & Qt::ControlModifier)) return true;
    if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) && btnAlterar->isEnabled()) {
      (consulta ? btnSelecionar : btnAlterar)->click();
      return true;
    }
    if (tecla->key() == Qt::Key_Delete && btnExcluir->isEnabled()) {
      btnExcluir->click();
      return true;
    }
  }
  return TFormModeloConsultavel::eventFilter(watched, event);
}

}  // namespace kelpo::ui
