// The background question to the web API about the eSocial sending
// service: asked once, then handed to the window that started it on the
// user-interface thread. Only a module main window or the basic-registers
// window in front receives it.
#pragma once

#include "ui/shell/uConfiguracoesKelpo.h"

#include <QThread>
#include <atomic>
#include <mutex>

class QWidget;

namespace kelpo::ui::shell {

// The windows that show the service's state.
class IPainelStatusESocial {
 public:
  virtual ~IPainelStatusESocial() = default;
  virtual void UpdateStatusServicoeSocial(const TStatusServicoESocial& status) = 0;
};

class ThreadStatusESocial : public QThread {
 public:
  // Created stopped; the caller starts it, later sees Concluido, and frees
  // it. `configuracoes`: where the address and token come from (the
  // program's settings when null).
  explicit ThreadStatusESocial(QWidget* formPainel, const TConfiguracoesKelpo* configuracoes = nullptr);
  ~ThreadStatusESocial() override;

  bool Concluido() const { return concluido_.load(); }
  // The window is going away: nothing is handed to it any more.
  void desligar();
  void ResetStatusServico() { fStatusServico = TStatusServicoESocial{}; }
  // Stops waiting for the thread: detaches the window, then waits, serving
  // the hand-over the thread may be blocked in.
  void encerrar();

 protected:
  void run() override;

 private:
  bool janelaNaFrente();
  void AtualizarStatus();

  std::mutex guarda_;
  QWidget* fFormPainel;  // not owned; null once detached
  const TConfiguracoesKelpo* configuracoes_;
  TStatusServicoESocial fStatusServico;
  std::atomic<bool> concluido_{false};
};

}  // namespace kelpo::ui::shell
