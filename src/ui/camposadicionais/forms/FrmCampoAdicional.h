// The frame register forms place on a page to show the additional fields of
// their table with the record's values and let the user type a value for
// one; in definition mode it offers to include and alter field definitions.
#pragma once

#include "platform/db/MemDataSet.h"
#include "platform/widgets/DataSource.h"

#include <QFrame>
#include <QString>
#include <functional>

class QPushButton;
class QGroupBox;

namespace kelpo::core {
class IField;
class TTabela;
}  // namespace kelpo::core
namespace kelpo::widgets {
class DBGrid;
}

namespace kelpo::ui::camposadicionais {

// The value prompt and the field-definition editor belong to other screens;
// the program installs them at start-up (core::ganchos()). Without them
// asking for a value or for a definition does nothing.
struct TDialogosCampoAdicional {
  enum class TTipoValor { Texto, TextoLongo, Data, Inteiro, Decimal };
  // true when confirmed; `valor` holds the proposal and then the answer. The
  // column gives a decimal its precision and size.
  std::function<bool(TTipoValor tipo, const QString& titulo, const core::IField& campo, QString& valor)>
      informaValor;
  // Opens the definition editor of `tabela`: a new field, or the one named.
  std::function<void(const QString& tabela, const QString& campo)> criaAlteraCampo;
};

class TFrmCampoAdicional : public QFrame {
 public:
  explicit TFrmCampoAdicional(QWidget* parent = nullptr);

  void configuraFrame(const QString& tabela, widgets::DataSource* dataSource, bool mudaValor);
  void preencheCampos();
  void btnIncluirCampoClick();
  void btnAlterarCampoClick();
  // Takes the selected field out of the published dictionary (the list of
  // fields calls it once the field is deleted) and lists the rest.
  void excluirCampoAdicional();
  void btnAlterarValorClick();
  void grdCamposDblClick();
  void DataSource1DataChange();

  db::MemDataSet& tmpDataset() { return tmpDataset_; }
  QPushButton* btnIncluir() const { return btnIncluir_; }
  QPushButton* btnAlterar() const { return btnAlterar_; }
  widgets::DBGrid* grdCampos() const { return grdCampos_; }

 private:
  const core::TTabela* tabela() const;

  QString fTabela;
  widgets::DataSource* fDatasourceValores = nullptr;
  bool fMudaValor = true;
  db::MemDataSet tmpDataset_;
  widgets::DataSource dsCampos_;
  QGroupBox* grupo_ = nullptr;
  widgets::DBGrid* grdCampos_ = nullptr;
  QPushButton *btnIncluir_ = nullptr, *btnAlterar_ = nullptr;
};

}  // namespace kelpo::ui::camposadicionais
