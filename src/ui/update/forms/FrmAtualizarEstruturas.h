// The structure update screen: the database's version and the one the
// program needs, and "&Atualizar", which checks other sessions and a
// downgrade and then runs the update (core/update/ExecucaoAtualizacao).
#pragma once

#include "ui/forms/FrmModelo.h"

#include <functional>

class QLabel;

namespace kelpo::ui::update {

// Whether the update may go on as far as other open sessions of the
// program are concerned. The sessions window is not built yet: without this
// hook, the update goes on.
struct TSessoesAtivasValidadas {
  std::function<bool()> validar;
};

class TFormAtualizaEstruturas : public TFormModelo {
  Q_OBJECT

 public:
  // `atualizaReports`: opened by the login's version check; `atualizaOnShow`:
  // the update starts as soon as the screen is shown (eSocial settings).
  explicit TFormAtualizaEstruturas(bool atualizaReports = false, bool atualizaOnShow = false,
                                   QWidget* parent = nullptr);

  QLabel* lblVelhaVersao;
  QLabel* lblNovaVersao;

  void setCaptions();
  bool conexoesAtivasValidadas();
  void btnSalvarClick() override;

 protected:
  void antesDefinirAcessos() override;
  void FormCreate() override;
  void FormShow() override;

 private:
  bool atualizaReports_;
  bool atualizaOnShow_;
};

// Registers the screen under its class name (the menus open it by name).
void registrarFormAtualizaEstruturas();

}  // namespace kelpo::ui::update
