// The choice of the competences and closed payroll processes into whose
// snapshots an edited snapshot row is copied: a tree of the competences
// with snapshots (from the one being edited on, or all), each with its
// closed processes, ticked together or one by one.
#pragma once

#include "platform/rtl/StringList.h"
#include "ui/forms/FrmModeloDados.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace kelpo::ui {

struct TPeriodoHist {
  int mes = 0;
  int ano = 0;
  QString processo;
};

class TFormReplicacaoDadosHistoricos : public TFormModeloDados {
  Q_OBJECT

 public:
  explicit TFormReplicacaoDadosHistoricos(QWidget* parent = nullptr);

  QGroupBox* GroupBox1;
  QLabel* lblAtencao;
  QLabel* lblAviso;
  QCheckBox* ckhTodasComp;
  QTreeWidget* tvwCompetencias;
  QCheckBox* chkMarcarTodos;

  // The competence and process being edited; before showing.
  void setidCompetenciaSel(int idCompetencia, int mes, int ano, const QString& processo);
  // One entry per ticked process: the competence id, with a TPeriodoHist.
  const rtl::TStringList& getListaPeriodos();

  void montarArvore();
  // A click on a node (or Enter or Space on it): a partly ticked node
  // becomes ticked, otherwise ticked and unticked swap, for its whole branch.
  void alternar(QTreeWidgetItem* no);
  void btnSalvarClick() override;

 protected:
  void FormShow() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void marcarTodos(bool marcar);
  void atualizarMarcarTodos();

  int fIdCompetenciaSel = 0;
  int fMesSel = 0;
  int fAnoSel = 0;
  QString fProcessoSel;
  rtl::TStringList meses;
  rtl::TStringList periodosSelecionados;
};

}  // namespace kelpo::ui
