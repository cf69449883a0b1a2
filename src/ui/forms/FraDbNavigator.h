// The navigation bar at the left of a register form's button bar: help,
// refresh, change log, first, previous, next and last record, and, when
// eSocial is active and the screen handles it, the record's eSocial events;
// the form's caption then shows the record's eSocial status.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QToolButton;

#include "platform/widgets/DataSource.h"

namespace kelpo::ui {

// The eSocial environment of the installation; without it eSocial counts as
// inactive.
struct TStatuseSocial {
  std::function<bool()> ambienteAtivo;
  std::function<QString(const QString& codigo)> GetDescricao;
};

class TFrameDbNavigator : public QWidget {
  Q_OBJECT

 public:
  using TChangeRecord = std::function<void()>;

  explicit TFrameDbNavigator(QWidget* parent = nullptr);

  QToolButton *btnHelp, *btnRefresh, *btnVisualizarLog, *btnFirst, *btnPrevius, *btnNext, *btnLast,
      *btnVisualizareSocial, *btnVisualizarReinf;

  void setDataSource(widgets::DataSource* source) { fDataSource = source; }
  widgets::DataSource* DataSource() const { return fDataSource; }
  TChangeRecord onVisualizarLog, onVisualizareSocial, onVisualizarReinf, AfterChange, BeforeChange;
  QString field;  // kept for the screens; unused here

  void DisableUpdateFormCaption() { UpdateCaptionForm = false; }
  void setEnable();
  void setEnable(bool habilitar);
  void callAfterBeforeProcedure(bool after);

  void btnFirstClick();
  void btnPreviusClick();
  void btnNextClick();
  void btnLastClick();
  void btnRefreshClick();

 private:
  void navegar(int para);
  void UpdateCaptionSped();

  QPointer<widgets::DataSource> fDataSource;
  QString fNomeFormAnt;
  bool UpdateCaptionForm = true;
};

}  // namespace kelpo::ui
