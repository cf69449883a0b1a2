// The municipality picker: the municipalities in query mode, narrowed to a
// state, to the rows abroad ("EXTERIOR") or showing all ("Todos").
#pragma once

#include "ui/forms/FrmModeloLista.h"

class QComboBox;

namespace kelpo::ui {

class TFormMunicipio : public TFormModeloLista {
  Q_OBJECT

 public:
  explicit TFormMunicipio(QWidget* parent = nullptr);

  QComboBox* cmbEstados;

  void cmbEstadosClick();
  void btnCancelarClick() override;

 protected:
  void FormCreate() override;

 private:
  void listar(const QString& uf);
};

}  // namespace kelpo::ui
