// The base of the report screens: the bottom bar lists the templates filed
// under the screen's class (system and users' ones told apart by their
// icon), opens the chosen one in the designer instead of printing, and writes
// the emission audit entry of every print. Screens collect their data and
// call ImprimeRelatorio with getIdRelatorioEscolhido() from their own print
// handler, after calling this one.
#pragma once

#include "ui/forms/FrmModelo.h"

#include <QPointer>
#include <QSet>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QToolButton;

namespace kelpo::ui {
class TLog;
}

namespace kelpo::ui::reports {

class TFormModeloRelatorioPadrao : public TFormModelo {
  Q_OBJECT

 public:
  explicit TFormModeloRelatorioPadrao(QWidget* parent = nullptr);
  ~TFormModeloRelatorioPadrao() override;

  QComboBox* ComboBoxEmissao;
  QToolButton* BtnEditRelatorio;
  // Set by the explorer that opened the screen through one of its templates.
  QString relatorioVisualizacao;
  QString arquivoRelatorioVisualizacao;

  virtual int getIdRelatorioEscolhido() const;
  // The key the screen's templates are filed under: its class by default.
  virtual QString getClassName() const;
  virtual void adicionarDetalhesLog(TLog& log);

  // Reloads the list, narrowed by a condition of the screen's own code.
  void redefinirComboEmissao(const QString& whereExtra);
  // Selects the template idRelatorioVisualizacao, else the first.
  void setRelatorioClicado();
  // Switches the inputs below `control` (none: the whole screen) off,
  // remembering them, and back on.
  void disableItems(QWidget* control = nullptr);
  void enableItems(QWidget* control = nullptr);

  void btnSalvarClick() override;
  void BtnEditRelatorioClick();

 protected:
  void FormCreate() override;
  void FormShow() override;

  QStringList itemsReport;  // `sistema` of each listed template
  // Names of controls disableItems leaves alone.
  QSet<QString> unControledItems;

 private:
  bool ignorado(QWidget* w) const;
  void restaurar(QWidget* w);

  std::vector<QPointer<QWidget>> controledItems;
};

// The variant with a logo beside the filters, which go into GroupBox1.
class TFormModeloRelatorio : public TFormModeloRelatorioPadrao {
  Q_OBJECT

 public:
  explicit TFormModeloRelatorio(QWidget* parent = nullptr);

  QLabel* Image1;
  QGroupBox* GroupBox1;
};

}  // namespace kelpo::ui::reports
