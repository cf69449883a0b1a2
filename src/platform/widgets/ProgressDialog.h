// A small window that runs a long piece of work on the interface thread:
// once shown it calls its worker, which moves the bar(s), changes the texts
// and polls Cancelled() between steps, and it closes itself when the worker
// returns. One bar ("progresso") or two ("progresso" overall and
// "progressoParcial" partial); an optional cancel button.
//
// A worker failure of the program's own exception class is shown as the
// program shows uncaught failures and goes no further; any other failure
// closes the window and is raised again by ShowModal.
#pragma once

#include "platform/widgets/Form.h"

#include <QString>
#include <exception>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace kelpo::widgets {

class ProgressDialog : public Form {
  Q_OBJECT

 public:
  using Worker = std::function<void(ProgressDialog& dialog)>;

  explicit ProgressDialog(QWidget* parent = nullptr, int bars = 1);

  void SetWorker(Worker worker) { worker_ = std::move(worker); }
  bool HasWorker() const { return bool(worker_); }
  bool Started() const { return started_; }

  void SetTitle(const QString& text);
  void SetSubTitle(const QString& text);
  QLabel* Title() const { return title_; }
  QLabel* SubTitle() const { return subTitle_; }
  // Bar 0 is the overall bar, bar 1 the partial one.
  QProgressBar* Bar(int index = 0) const;
  void SetMaximum(int maximum, int bar = 0);
  void SetPosition(int position, int bar = 0);
  void StepIt(int bar = 0);

  // The cancel button, hidden until shown.
  void ShowCancelButton(bool visible);
  QPushButton* CancelButton() const { return cancel_; }
  bool Cancelled() const { return cancelled_; }
  void SetCancelled(bool cancelled) { cancelled_ = cancelled; }
  // Asked when the user presses cancel: true confirms. None: cancel at once.
  std::function<bool(ProgressDialog&)> OnCancelRequest;

  // Lets the window repaint and the cancel button be pressed.
  static void ProcessMessages();

  TModalResult ShowModal() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void run();

  Worker worker_;
  QLabel* title_;
  QLabel* subTitle_;
  QProgressBar* bars_[2] = {nullptr, nullptr};
  QPushButton* cancel_;
  bool started_ = false;
  bool cancelled_ = false;
  std::exception_ptr failure_;
};

}  // namespace kelpo::widgets
