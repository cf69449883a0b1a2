// The basic-registers window: the administration menu and toolbar, the
// white-label logo, the status bar and the state of the eSocial sending
// service, asked of the web API every 30 seconds while the eSocial
// environment is active.
#pragma once

#include "platform/widgets/Form.h"
#include "platform/widgets/MessageDialogs.h"
#include "ui/shell/forms/ThreadStatusESocial.h"

#include <functional>
#include <memory>

class QLabel;
class QMenuBar;
class QStatusBar;
class QTimer;
class QToolBar;
class QToolButton;

namespace kelpo::ui::shell {

class TFormPrincipalAdmin : public widgets::Form, public IPainelStatusESocial {
  Q_OBJECT

 public:
  explicit TFormPrincipalAdmin(QWidget* parent = nullptr);
  ~TFormPrincipalAdmin() override;

  QMenuBar* menu() const { return menu_; }
  QToolBar* ToolBar1;
  QToolButton* btnFechar;
  QLabel* imgLogo;
  QStatusBar* StatusBar1;
  QWidget* pnlStatusESocial;
  QLabel* lblAmbienteDesativado;
  QLabel *imgServico, *imgUltimaExecucao, *imgProximaExecucao;
  QLabel *lbleSocialIniciadoEm, *lbleSocialUltimaExecucao, *LbleSocialProximaExecucao;
  QTimer* tmrStatusESocial;

  // Whether the eSocial environment is active (by default the program's
  // eSocial status); the settings the poller reads (the program's when null).
  std::function<bool()> ambienteESocialAtivo;
  const TConfiguracoesKelpo* configuracoes = nullptr;

  void atualizarMenu();
  // One tick of the status timer.
  void verificarStatusESocial();
  void UpdateStatusServicoeSocial(const TStatusServicoESocial& status) override;
  // Opens the eSocial status portal of the settings.
  void abrirPortalStatus();
  ThreadStatusESocial* poller() const { return poller_.get(); }

 protected:
  void FormActivate() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void montarBarraStatus();

  QMenuBar* menu_ = nullptr;
  std::unique_ptr<ThreadStatusESocial> poller_;
  widgets::ExceptionHandler manipuladorAnterior_;
};

// Registers TFormPrincipalAdmin by class name.
void registrarJanelaAdmin();

}  // namespace kelpo::ui::shell
