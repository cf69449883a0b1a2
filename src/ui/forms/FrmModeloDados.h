// Screens over one main dataset: its data source, a fixed filter that stays
// applied, pending edits cancelled when the form closes, a dataset the form
// owns freed with it, and the opening of a data form over a given dataset.
// The searchable form adds query mode: the user picks a record and closes
// the list with it.
#pragma once

#include "ui/forms/FrmModelo.h"

#include <functional>
#include <memory>

namespace kelpo::ui {

class TFormModeloDados : public TFormModelo {
  Q_OBJECT

 public:
  explicit TFormModeloDados(QWidget* parent = nullptr);
  ~TFormModeloDados() override;

  widgets::DataSource* DataSource1;
  db::DataSet* dataSet() const;
  // Binds a dataset the form owns and frees with it.
  void setDataSetProprio(std::unique_ptr<db::DataSet> dataSet);

  virtual void cancelar();
  virtual void setFiltro(const QString& expressao);
  const QString& getFiltro() const { return filtro; }
  void setFilter(const QString& expressao) { setFiltro(expressao); }

  // Creates a form of class T, binds its data source to `dataSet`, lets
  // `onBeforeShow` see it, shows it modally and frees it.
  template <class T>
  static widgets::TModalResult abrirFormulario(db::DataSet* dataSet,
                                               const std::function<void(T&)>& onBeforeShow = {}) {
    std::unique_ptr<T> form = widgets::Form::create<T>(nullptr);
    form->DataSource1->SetDataSet(dataSet);
    if (onBeforeShow) onBeforeShow(*form);
    return form->ShowModal();
  }

 protected:
  widgets::DataSource* getInternalDSMain() const override { return DataSource1; }
  void FormShow() override;
  void FormClose(widgets::CloseAction& action) override;

 private:
  QString filtro;
  std::unique_ptr<db::DataSet> proprio_;
};

class TFormModeloConsultavel : public TFormModeloDados {
  Q_OBJECT

 public:
  using TFormModeloDados::TFormModeloDados;
  // Query mode: the user picks one record.
  virtual void setConsulta(bool consulta) = 0;
};

}  // namespace kelpo::ui
