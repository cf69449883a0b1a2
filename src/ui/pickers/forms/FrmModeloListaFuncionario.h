// The base of the lists that show the records of one person: the person is
// picked at the top, the header shows the person's position, department,
// admission and work card, and the derived screen lists the person's
// records in the grid below.
#pragma once

#include "ui/forms/FrmModeloDados.h"

#include <functional>

class QGroupBox;
class QLineEdit;

namespace kelpo::ui {

class TDBSelectGrid;
class TFrameTipoPessoa;

// Asked before a deletion; false vetoes it.
using TNotificarDelete = std::function<bool()>;

class TFormModeloListaFuncionario : public TFormModeloConsultavel {
  Q_OBJECT

 public:
  explicit TFormModeloListaFuncionario(QWidget* parent = nullptr);

  QGroupBox* GroupBox1;
  TFrameTipoPessoa* FrameTipoPessoa1;
  QLineEdit *txtCargo, *txtNomeCargo, *txtDepartamento, *txtNomeDepartamento, *txtAdmissao, *txtCtpsNumero,
      *txtCtpsSerie;
  QGroupBox* GroupBox2;
  TDBSelectGrid* DBGrid1;
  TImageButton* btnAlterar;
  TImageButton* btnExcluir;
  TImageButton* btnSelecionar;

  TNotificarDelete OnDelete;

  void setConsulta(bool consulta) override;
  bool getConsulta() const { return consulta; }
  // The dataset's filter, not remembered.
  void setFiltro(const QString& expressao) override;
  // Clears the header and the list and reads the picked person; false (after
  // the message) when the person does not exist: the derived screen then
  // loads nothing.
  virtual bool FrameTipoPessoa1Select();
  virtual void btnExcluirClick();
  void btnSelecionarClick();
  // The last deletion question was answered Yes.
  bool respondeuExcluir() const { return excluir; }

 protected:
  void FormCreate() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void DataSource1DataChange();
  void DBGrid1DblClick();

  bool consulta = false;
  bool excluir = false;
};

}  // namespace kelpo::ui
