// A module's main window: the menu of the module's tree, the module's
// toolbar, the company selector, the docking area (with a placeholder for
// the control panel) and the status bar.
#pragma once

#include "platform/widgets/Form.h"
#include "ui/shell/ModeloModulo.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QMenuBar;
class QStatusBar;
class QTabWidget;
class QToolBar;
class QToolButton;

namespace kelpo::ui::shell {

struct TBotaoModulo {
  const char* nome;
  const char* dica;
  int icone;
};

class TFormModeloModulo : public widgets::Form {
 public:
  TFormModeloModulo(const QString& codigo, const QString& legenda, std::vector<TBotaoModulo> botoes,
                    QWidget* parent = nullptr);
  ~TFormModeloModulo() override;

  QMenuBar* menu() const { return menu_; }
  QToolBar* tobAcoes;
  QComboBox* cmbEmpresas;
  QCheckBox* chkFiliais;
  QTabWidget* dckConteudo;
  QStatusBar* stbStatus;
  QToolButton* btbSair;

  // Rebuilds the menu from the current module's tree (a fresh registry).
  void atualizarMenu();
  void atualizarDataSetEmpresas();
  void cmbEmpresasChange();
  const QString& nomeModulo() const { return nomeModulo_; }

 private:
  QString codigo_;
  QString nomeModulo_;
  QMenuBar* menu_ = nullptr;
  std::vector<TItemEmpresa> empresas_;
};

// Registers the module windows (TFormPrincipalFP, ...) by class name.
void registrarJanelasModulos();

}  // namespace kelpo::ui::shell
