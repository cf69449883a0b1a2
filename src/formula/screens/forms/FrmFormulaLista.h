// The formula lists: the general register (general use, integrations and
// time keeping) and the payroll register (every formula). Including and
// consulting open the record screen on the list's dataset.
#pragma once

#include "ui/forms/FrmModeloLista.h"

namespace kelpo::db {
class Query;
}

namespace kelpo::formula {

class TFormFormulaLista : public ui::TFormModeloLista {
  Q_OBJECT

 public:
  explicit TFormFormulaLista(QWidget* parent = nullptr);
  ~TFormFormulaLista() override;

  // Reads the register's rows into the list.
  virtual void carregarConsulta();
  void btnSalvarClick() override;
  void btnAlterarClick();

 protected:
  virtual QString condicao() const;
  virtual widgets::TModalResult cadastroFormula();
  void FormShow() override;

 private:
  db::Query* consulta_ = nullptr;
};

class TFormFormulaFolhaLista : public TFormFormulaLista {
  Q_OBJECT

 public:
  explicit TFormFormulaFolhaLista(QWidget* parent = nullptr);

 protected:
  QString condicao() const override { return {}; }
  widgets::TModalResult cadastroFormula() override;
};

}  // namespace kelpo::formula
