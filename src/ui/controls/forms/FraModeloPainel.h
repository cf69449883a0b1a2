// The base of the control-panel frames: a gradient title bar with an icon and
// a refresh image, content loaded by a worker thread of its own, and a white
// overlay with a turning indicator over the content while the worker runs.
// The worker never touches the controls: what it shows, and the end of the
// loading, runs on the interface thread.
#pragma once

#include "ui/controls/forms/VPanel.h"

#include <QPointer>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class QLabel;
class QTimer;

namespace kelpo::ui {

// A turning ring of segments, 60 × 60.
class TIndicadorCircular : public QWidget {
  Q_OBJECT

 public:
  explicit TIndicadorCircular(QWidget* parent = nullptr);
  void setAtivo(bool on);
  bool ativo() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QTimer* timer_;
  int passo_ = 0;
};

class TFrameModeloPainel : public QWidget {
  Q_OBJECT

 public:
  explicit TFrameModeloPainel(QWidget* parent = nullptr);
  ~TFrameModeloPainel() override;

  TNewPanel* pnlTitulo;
  QLabel* imgTitulo;
  QLabel* btnAtualizar;
  QLabel* btnAtualizarBranco;
  QWidget* pnlCarregando() const { return pnlCarregando_; }
  TIndicadorCircular* pgsCarregando() const { return pgsCarregando_; }

  bool showAtualizar = true;
  // Receives the frame's class name when its worker has ended.
  std::function<void(const QString& classe)> OnThreadTerminate;

  void criarPainelCarregar(QWidget* controle);
  virtual void iniciarFrame();
  void iniciarProcesso();
  void finalizarProcesso();

  // Stops the previous worker (waiting for it) and runs `trabalho` in a new
  // one; `parar` tells the work it was asked to stop. At its end, unless it
  // was asked to stop, the loading ends on the interface thread.
  using Trabalho = std::function<void(const std::atomic<bool>& parar)>;
  void iniciarWorker(Trabalho trabalho);
  void pararWorker();
  bool workerAtivo() const { return bool(thread_); }

 protected:
  virtual void ThreadTerminated();
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FrameResize();

  QPointer<QWidget> pnlCarregando_;
  QPointer<TIndicadorCircular> pgsCarregando_;
  std::unique_ptr<std::thread> thread_;
  std::shared_ptr<std::atomic<bool>> parar_;
};

}  // namespace kelpo::ui
