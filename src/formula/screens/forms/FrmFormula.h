// The formula record screens: code, description, purpose, return type and the
// text in the formula editor, checked by running it in validation mode in
// the context its purpose selects. The general register offers the purposes
// general use, integrations and time keeping; the payroll register the
// formula purposes of the pick list.
#pragma once

#include "formula/screens/ValidacaoFormula.h"
#include "ui/forms/FrmModeloCadastro.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kelpo::core {
class TOcorrencias;
}

namespace kelpo::formula {

class TMacroMemo;

class TFormFormula : public ui::TFormModeloCadastro {
  Q_OBJECT

 public:
  explicit TFormFormula(QWidget* parent = nullptr);

  QLineEdit* edtCodigo;
  QLineEdit* edtNome;
  QComboBox* cmbFinalidade;
  QGroupBox* rgTipoRetorno;
  QRadioButton *rbValor, *rbData, *rbLogico, *rbTexto;
  TMacroMemo* memoFormula;
  ui::TImageButton* btnValidar;

  // The result type of the chosen return type; ftUndefined when none.
  TFormulaType tipoEscolhido() const;
  QString finalidadeEscolhida() const;
  // Checks the editor's text; the caret goes to the error and, for semantic
  // errors, `mensagem` gets the message.
  bool validarFormula(QString* mensagem = nullptr);
  void btnValidarClick();

  void setup() override;
  void getup() override;
  bool validar() override;
  void salvar() override;
  void btnAlterarClick() override;
  void visualizarLog() override;
  // What the last save attempt collected.
  const QStringList& ultimasOcorrencias() const { return ultimasOcorrencias_; }

 protected:
  virtual TClasseFormula classeValidacao(const QString& finalidade) const {
    return classeValidacaoGeral(finalidade);
  }
  // Checks a register adds after the common ones.
  virtual void validacaoExtra(core::TOcorrencias& ocorrencias) {}
  void preencherFinalidades(const QStringList& codigos);

 private:
  void marcarTipo(const QString& letra);
  void completarCodigo();

  QButtonGroup* tipos_;
  QStringList ultimasOcorrencias_;
};

class TFormFormulaFolha : public TFormFormula {
  Q_OBJECT

 public:
  explicit TFormFormulaFolha(QWidget* parent = nullptr);
  void btnAlterarClick() override;

 protected:
  TClasseFormula classeValidacao(const QString& finalidade) const override {
    return classeValidacaoFolha(finalidade);
  }
  void validacaoExtra(core::TOcorrencias& ocorrencias) override;
};

// Show the record screen on the list's dataset, modally, and free it.
widgets::TModalResult criarFormula(db::DataSet* dataSet);
widgets::TModalResult criarFormulaFolha(db::DataSet* dataSet);

}  // namespace kelpo::formula
