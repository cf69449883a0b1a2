// The progress dialogs of long operations: shown, they call the caller's
// worker once with their bar and close when it returns. The cancellable one
// adds a cancel button whose answer the worker polls through `cancelado`.
#pragma once

#include "platform/widgets/ProgressDialog.h"

#include <functional>

namespace kelpo::ui {

class TFormProgresso : public widgets::ProgressDialog {
  Q_OBJECT

 public:
  using TNotificaProgresso = std::function<void(QProgressBar* progresso)>;

  explicit TFormProgresso(QWidget* parent = nullptr);

  void setOnProgresso(TNotificaProgresso f);
  bool isProgressoDefinido() const { return HasWorker(); }
  QProgressBar* progresso() const { return Bar(0); }
  // Hides or shows the bar; the labels close up around it.
  void SetBarVisible(bool visible);
};

class TFormProgressoCancelar : public TFormProgresso {
  Q_OBJECT

 public:
  explicit TFormProgressoCancelar(QWidget* parent = nullptr);

  bool cancelado() const { return Cancelled(); }
  void ShowButton() { ShowCancelButton(true); }
  void HideButton() { ShowCancelButton(false); }
  // Asks "Deseja realmente cancelar ?": Yes cancels, No withdraws a cancellation.
  void btnCancelarClick();
};

}  // namespace kelpo::ui
