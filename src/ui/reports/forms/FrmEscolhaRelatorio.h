// "Relatório": code that prints outside a report screen names the screen
// class its templates are filed under; with two or more templates the user
// picks one (or opens it in the designer), with fewer the print goes on at
// once. Every print writes the emission audit entry.
#pragma once

#include "ui/forms/FrmModelo.h"
#include "ui/reports/reportModule.h"

#include <exception>

class QComboBox;
class QLabel;
class QToolButton;

namespace kelpo::ui::reports {

class TFormEscolhaRelatorio : public TFormModelo {
  Q_OBJECT

 public:
  explicit TFormEscolhaRelatorio(QWidget* parent = nullptr);

  QLabel* lblRelatorio;
  QComboBox* comboboxEmissao;
  QToolButton* BtnEditRelatorio;
  QLabel* lblObs;

  void btnSalvarClick() override;
  void BtnEditRelatorioClick();

 protected:
  void FormShow() override;

 private:
  friend void imprimeRelatorioEscolhido(const QString&, const TImpressaoRelatorio&, const QString&);

  QString whereExtra;
  QStringList itemsReport;  // the templates' `sistema`, in the list's order
  QString classRelatorio;
  TImpressaoRelatorio impressao_;  // everything passed on to the print road
  std::exception_ptr falha_;
};

// Prints `impressao` (its id and designer switch aside) with a template
// filed under `className`, narrowed by the condition `whereExtra` (code of
// the program, never the user's text).
void imprimeRelatorioEscolhido(const QString& className, const TImpressaoRelatorio& impressao,
                               const QString& whereExtra = {});

// The window while it is shown.
extern TFormEscolhaRelatorio* FormEscolhaRelatorio;

}  // namespace kelpo::ui::reports
