#include "ui/forms/FrmModeloLista.h"

#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/MessageDialogs.h"
#include "ui/forms/Mensagens.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace kelpo::ui {

using widgets::makeControl;

TFormModeloLista::TFormModeloLista(QWidget* parent) : TFormModeloConsultavel(parent) {
  setObjectName(QStringLiteral("FormModeloLista"));
  auto* layout = new QVBoxLayout(client());
  auto* topo = new QHBoxLayout;
  Label3 = makeControl<QLabel>(QStringLiteral("Label3"), client(), QStringLiteral("Localizar"));
  QFont f(QStringLiteral("Courier New"));
  f.setBold(true);
  Label3->setFont(f);
  txtPesquisa = makeControl<QLineEdit>(QStringLiteral("txtPesquisa"), client());
  txtPesquisa->installEventFilter(this);
  topo->addWidget(Label3);
  topo->addWidget(txtPesquisa, 1);
  layout->addLayout(topo);
  DBGrid1 = makeControl<widgets::DBGrid>(QStringLiteral("DBGrid1"), client());
  DBGrid1->SetDataSource(DataSource1);
  DBGrid1->SetReadOnly(true);
  DBGrid1->installEventFilter(this);
  layout->addWidget(DBGrid1, 1);
  connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { doAcaoDblClickGrid(); });

  btnSalvar->setText(QStringLiteral("&Incluir"));
  btnAlterar = makeControl<TImageButton>(QStringLiteral("btnAlterar"), Shape3, QStringLiteral("&Consultar"));
  btnExcluir = makeControl<TImageButton>(QStringLiteral("btnExcluir"), Shape3, QStringLiteral("&Excluir"));
  btnSelecionar =
      makeControl<TImageButton>(QStringLiteral("btnSelecionar"), Shape3, QStringLiteral("&Selecionar"));
  btnCancelar->setText(QStringLiteral("&Fechar"));
  addBotao(btnAlterar, btnCancelar);
  addBotao(btnExcluir, btnCancelar);
  addBotao(btnSelecionar, btnCancelar);
  connect(btnExcluir, &TImageButton::acionado, this, [this] { btnExcluirClick(); });
  connect(btnSelecionar, &TImageButton::acionado, this, [this] { btnSelecionarClick(); });
  connect(DataSource1, &widgets::DataSource::dataChange, this, [this] { DataSource1DataChange(); });

  ControleAcesso1->addGrid({.PontoAcesso = {},
                            .DBGrid = DBGrid1,
                            .CtrlInclusao = btnSalvar,
                            .CtrlConsulta = btnAlterar,
                            .CtrlAlteracao = nullptr,
                            .CtrlExclusao = btnExcluir});
  setConsulta(false);
}

TFormModeloLista::~TFormModeloLista() {
  ControleAcesso1->ClearGrids();
}

void TFormModeloLista::setConsulta(bool c) {
  btnSelecionar->setVisible(c);
  btnSelecionar->setDefault(c);
  consulta = c;
}

void TFormModeloLista::setHideBotoesManutencao(bool hide) {
  hideBotoesManutencao = hide;
  for (TImageButton* b : {btnSalvar, btnAlterar, btnExcluir}) b->setVisible(!hide);
}

void TFormModeloLista::excluir() {
  db::DataSet* ds = dataSet();
  if (ds && ds->Active() && !ds->IsEmpty()) ds->Delete();
}

db::Connection* TFormModeloLista::conexaoPrincipal() const {
  auto* q = dynamic_cast<db::Query*>(dataSet());
  return q ? q->GetConnection() : nullptr;
}

void TFormModeloLista::iniciarTransacao() {
  db::Connection* c = conexaoPrincipal();
  transacaoPropria_ = c && !c->InTransaction();
  if (transacaoPropria_) c->BeginTrans();
}

void TFormModeloLista::comitarTransacao() {
  db::Connection* c = conexaoPrincipal();
  if (c && transacaoPropria_ && c->InTransaction()) c->CommitTrans();
  transacaoPropria_ = false;
}

void TFormModeloLista::voltarTransacao() {
  db::Connection* c = conexaoPrincipal();
  if (c && transacaoPropria_ && c->InTransaction()) c->RollbackTrans();
  transacaoPropria_ = false;
}

void TFormModeloLista::btnSalvarClick() {
  TFormModelo::btnSalvarClick();
  if (db::DataSet* ds = dataSet(); ds && ds->Active()) ds->Append();
}

void TFormModeloLista::btnExcluirClick() {
  if (!msgConfirmacao(QStringLiteral("Confirma a exclusão do registro?"), QStringLiteral("Confirmação"),
                      TDefaultButton::dbtNao))
    return;
  try {
    iniciarTransacao();
    excluir();
    comitarTransacao();
  } catch (const std::exception&) {
    try {
      voltarTransacao();
    } catch (const std::exception&) {
    }
    widgets::MessageDlg(
        QStringLiteral("O registro selecionado não pode ser excluído, pois possui dependências."),
        widgets::MsgDlgType::Error, widgets::mbOK, widgets::mrNone, QStringLiteral("Exclusão inválida"));
  }
}

void TFormModeloLista::btnSelecionarClick() {
  SetModalResult(widgets::mrOk);
}

void TFormModeloLista::txtPesquisaKeyUp() {
  widgets::DBGrid* grid = getDBGrid();
  if (!grid || !grid->dataSource() || !grid->dataSource()->DataSet()) return;
  if (fTimer) {
    fTimer->stop();
  } else {
    fTimer = new QTimer(this);
    fTimer->setObjectName(QStringLiteral("fTimer"));
    fTimer->setInterval(250);
    connect(fTimer, &QTimer::timeout, this, [this] { aplicarFiltro(); });
  }
  fTimer->start();
}

void TFormModeloLista::aplicarFiltro() {
  if (fTimer) fTimer->stop();
  widgets::DBGrid* grid = getDBGrid();
  db::DataSet* ds = grid && grid->dataSource() ? grid->dataSource()->DataSet() : nullptr;
  if (!ds || !ds->Active()) return;
  QStringList campos;
  const widgets::DataSetModel& model = grid->Model();
  for (int c = 0; c < model.columnCount(); ++c)
    if (const int fi = model.FieldIndex(c); fi >= 0) campos << ds->Fields(fi).FieldName();
  ultimaPesquisa_ = core::aplicarPesquisa(*ds, txtPesquisa->text(), campos, getFiltro(),
                                          core::TModoNumericoPesquisa::Faixa);
}

void TFormModeloLista::doAcaoDblClickGrid() {
  if (duploClickGrid) return;
  duploClickGrid = true;
  try {
    if (consulta && btnSelecionar->isVisible() && btnSelecionar->isEnabled())
      btnSelecionar->click();
    else if (btnAlterar->isVisible() && btnAlterar->isEnabled())
      btnAlterar->click();
  } catch (...) {
    duploClickGrid = false;
    throw;
  }
  duploClickGrid = false;
}

bool TFormModeloLista::doAcaoKeyDownGrid(int key, Qt::KeyboardModifiers shift) {
  const Qt::KeyboardModifiers mods = shift & ~Qt::KeypadModifier;
  if (key == Qt::Key_Delete && mods == Qt::ControlModifier) return true;  // never the grid's own delete
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    doAcaoDblClickGrid();
    return true;
  }
  if (key == Qt::Key_Delete && btnExcluir->isVisible() && btnExcluir->isEnabled()) {
    btnExcluir->click();
    return true;
  }
  return false;
}

void TFormModeloLista::DataSource1DataChange() {
  db::DataSet* ds = dataSet();
  if (consulta && btnSelecionar->isVisible() && ds) btnSelecionar->setEnabled(ds->Active() && !ds->IsEmpty());
}

void TFormModeloLista::FormShow() {
  TFormModeloDados::FormShow();
  db::DataSet* ds = dataSet();
  if (ds && ds->Active() && ds->IsEmpty() && btnSalvar->isVisible() && btnSalvar->isEnabled())
    btnSalvar->setFocus();
}

bool TFormModeloLista::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtPesquisa && event->type() == QEvent::KeyRelease) {
    txtPesquisaKeyUp();
  } else if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    if (doAcaoKeyDownGrid(k->key(), k->modifiers())) return true;
  }
  return TFormModeloDados::eventFilter(watched, event);
}

}  // namespace kelpo::ui
