// The editor of one user-defined column of a table: its name, caption,
// kind, size, decimal places and default, with the table's columns browsed
// by a record navigator. Saving records the column, brings the table and
// its history table to the database and publishes the new dictionary.
#pragma once

#include "core/schema/customfields/EdicaoCampoAdicional.h"
#include "ui/forms/FrmModelo.h"

#include <memory>
#include <vector>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QSpinBox;

namespace kelpo::db {
class MemDataSet;
}

namespace kelpo::ui {

class TFrameDbNavigator;

class TFormCampoAdicional : public TFormModelo {
  Q_OBJECT

 public:
  explicit TFormCampoAdicional(QWidget* parent = nullptr);
  ~TFormCampoAdicional() override;

  QGroupBox* GroupBox1;
  QLineEdit* txtNome;
  QLineEdit* txtDescricao;
  QComboBox* cmbTipo;
  QSpinBox* txtTamanho;
  QSpinBox* txtDecimal;
  QLineEdit* txtValorPadrao;
  TFrameDbNavigator* navegador;
  widgets::DataSource* DataSource1;

  // Opens the editor of `tabela` to include a column or to change `campo`;
  // true when the user saved.
  static bool criaAlteraCampo(const QString& tabela, const QString& campo, bool incluir);

  // The table, its shown rows and the mode; then the defaults or the column.
  void preparar(const QString& tabela, const QString& campo, bool incluir);
  void setValoresDefault();
  void mudaCampo();
  void setCampo(const QString& nome);
  void cmbTipoChange();
  QChar tipoSelecionado() const;
  void btnSalvarClick() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  core::TCampoAdicionalEditado editado() const;

  QString fTabela;
  QString fTabelaHistorica;
  bool fIncluir = true;
  std::vector<core::TLinhaCampoAdicional> linhas_;
  std::unique_ptr<db::MemDataSet> tmpDataset;
};

// Registers the editor under its class name.
void registrarFormCampoAdicional();
// The desktop's start-up: the editor registered, and the custom-field frame
// of the registers opening it for its table (a new field, or the one named)
// and asking a field's value in the value dialog.
void instalarEditorCampoAdicional();

}  // namespace kelpo::ui
