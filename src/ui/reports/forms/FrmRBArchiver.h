// "Arquivar relatório": keeps the run shown in a preview under a name and a
// restriction. Opened from the preview's archive button, with the preview as
// its owner.
#pragma once

#include "ui/forms/FrmModelo.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kelpo::ui::reports {

class TPreviewRelatorio;

class TFormRBArchiver : public TFormModelo {
  Q_OBJECT

 public:
  explicit TFormRBArchiver(QWidget* owner = nullptr);

  QLabel* lblNome;
  QLineEdit* txtNome;
  QGroupBox* rdgRestricao;
  QButtonGroup* restricoes;
  int idRegistro = 0;  // the archived run, once saved

  // The window's opening: raises without a logged user or a preview of a
  // stored template as owner.
  void load();
  // Errors and warnings in the occurrence dialog; its answer.
  bool validar();
  void salvar();
  void btnSalvarClick() override;

 protected:
  void FormCreate() override;

 private:
  TPreviewRelatorio* preview_ = nullptr;
  int idRelatorio_ = 0;
};

}  // namespace kelpo::ui::reports
