// The register form of one stored user filter: its name, whether other users
// may use it, a record limit, and rows of conditions and of sort orders.
// Each row picks a column among the tables the screen's query reads; the
// screen's own condition and order are shown above the rows so that the
// user sees what the filter adds to.
#pragma once

#include "ui/forms/FrmModeloCadastro.h"

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QVBoxLayout;

namespace kelpo::core {
class TQueryBuilder;
}
namespace kelpo::widgets {
class MaskEdit;
}

namespace kelpo::ui {

// The box of rows a scroll area shows, top to bottom.
class TCaixaItens : public QWidget {
  Q_OBJECT

 public:
  explicit TCaixaItens(QWidget* parent = nullptr);
  void adicionar(QWidget* item);
  void remover(QWidget* item);
  void limpar();
  QList<QWidget*> itens() const;

 private:
  QVBoxLayout* layout_;
};

// One condition or order row.
class TCustomItem : public QGroupBox {
  Q_OBJECT

 public:
  TCustomItem(TCaixaItens* caixa, core::TQueryBuilder* builder);

  // Re-evaluates the first row of the box: "-" only with more than one row.
  virtual void firstDisabled();
  virtual void fieldChange();
  virtual void btnPlusClick() = 0;
  virtual void btnMinusClick();

  // The chosen column's "tabela.campo"; empty for none or a heading.
  QString campoEscolhido() const;
  // Chooses the column whose carried text is `tabelaCampo`; false when none.
  bool escolherCampo(const QString& tabelaCampo);

  core::TQueryBuilder* builder;
  QComboBox* cmbField;
  QPushButton* btnMinus;
  QPushButton* btnPlus;

 protected:
  // Puts the row's controls left to right after the connector, if any.
  void montar(const QList<QWidget*>& antes, const QList<QWidget*>& depois);
  TCaixaItens* caixa_;
};

class TFilterItem : public TCustomItem {
  Q_OBJECT

 public:
  TFilterItem(TCaixaItens* caixa, core::TQueryBuilder* builder);

  void firstDisabled() override;
  void fieldChange() override;
  void btnPlusClick() override;
  void operatorChange();
  // The chosen operator's code ("0" to "9", "A" to "D").
  QString codigoOperador() const;
  void escolherOperador(const QString& codigo);

  QComboBox* cmbConcat;
  QComboBox* cmbOperator;
  QCheckBox* chkUserInfo;
  QLabel* lblMandatory;
  widgets::MaskEdit* txtValue;
};

class TOrderItem : public TCustomItem {
  Q_OBJECT

 public:
  TOrderItem(TCaixaItens* caixa, core::TQueryBuilder* builder);
  void btnPlusClick() override;

  QComboBox* cmbOrder;
};

class TFormFiltro : public TFormModeloCadastro {
  Q_OBJECT

 public:
  TFormFiltro(QWidget* owner, int idFiltro, const QString& rotina, core::TQueryBuilder* builder);
  ~TFormFiltro() override;

  bool validar() override;
  void setup() override;
  void salvar() override;
  int getIdFiltro() const { return idFiltro; }

  QLineEdit* txtNome;
  QCheckBox* chkLiberado;
  QLabel* lblWhere;
  QLabel* lblOrder;
  QCheckBox* chkLimitar;
  QSpinBox* txtQuantidade;
  TCaixaItens* scrFiltros;
  TCaixaItens* scrOrdens;

  QList<TFilterItem*> condicoes() const;
  QList<TOrderItem*> ordens() const;

 private:
  core::TQueryBuilder* builder;
  QString rotina;
  int idFiltro;
};

}  // namespace kelpo::ui
