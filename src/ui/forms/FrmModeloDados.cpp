#include "ui/forms/FrmModeloDados.h"

#include "platform/widgets/DataSource.h"

namespace kelpo::ui {

TFormModeloDados::TFormModeloDados(QWidget* parent) : TFormModelo(parent) {
  setObjectName(QStringLiteral("FormModeloDados"));
  SetCaption(QStringLiteral("FormModeloDados"));
  DataSource1 = new widgets::DataSource(this);
  DataSource1->setObjectName(QStringLiteral("DataSource1"));
}

TFormModeloDados::~TFormModeloDados() {
  // The controls let go of an owned dataset before it is freed.
  if (proprio_) DataSource1->SetDataSet(nullptr);
}

db::DataSet* TFormModeloDados::dataSet() const {
  return DataSource1->DataSet();
}

void TFormModeloDados::setDataSetProprio(std::unique_ptr<db::DataSet> dataSet) {
  DataSource1->SetDataSet(dataSet.get());
  proprio_ = std::move(dataSet);
}

void TFormModeloDados::cancelar() {
  db::DataSet* ds = dataSet();
  if (ds && (ds->State() == db::dsEdit || ds->State() == db::dsInsert)) ds->Cancel();
}

void TFormModeloDados::setFiltro(const QString& expressao) {
  filtro = expressao;
  db::DataSet* ds = dataSet();
  if (ds && ds->Active()) {
    ds->SetFilter(expressao);
    ds->SetFiltered(!expressao.isEmpty());
  }
}

void TFormModeloDados::FormShow() {
  TFormModelo::FormShow();
  db::DataSet* ds = dataSet();
  if (!filtro.isEmpty() && ds && ds->Active() && !ds->Filtered()) {
    ds->SetFilter(filtro);
    ds->SetFiltered(true);
  }
}

void TFormModeloDados::FormClose(widgets::CloseAction& action) {
  cancelar();
}

}  // namespace kelpo::ui
