// A module's main window: the menu of the module's tree, the module's
// toolbar, the company selector, the docking area (with placeholders for
// the control panel and the report explorer) and the status bar. The
// payroll and time-keeping windows add a competence selector.
#pragma once

#include "platform/widgets/Form.h"
#include "platform/widgets/MessageDialogs.h"
#include "ui/shell/ModeloModulo.h"

#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QMenuBar;
class QStatusBar;
class QTabWidget;
class QToolBar;
class QToolButton;

namespace kelpo::ui::shell {

// Messages a module window takes.
inline constexpr int WM_ATUALIZAR_MENU = 1126;
inline constexpr int WM_ATUALIZAR_PAINEL = 1127;
inline constexpr int WM_INICIAR_PAINEL = 1224;

enum TFormStatus { fsCriando = 0, fsIniciando = 1, fsFinalizando = 2, fsPronto = 3 };

struct TBotaoModulo {
  const char* nome;
  const char* dica;
  int icone;
};

class TFormModeloModulo : public widgets::Form {
  Q_OBJECT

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
  QToolButton* tbtRelatorios;
  QWidget* pnlDireito;
  QWidget* relatorios;  // the report explorer's place

  TFormStatus status() const { return status_; }
  // Fills the window once it is on screen (message 1224); the module
  // windows extend it.
  virtual void inicializar();
  // Rebuilds the menu from the current module's tree (a fresh registry).
  void atualizarMenu();
  // Refreshes the control panel's notifications and searches.
  void atualizarPainel() {}
  void atualizarDataSetEmpresas();
  void cmbEmpresasChange();
  void alternarRelatorios();
  const QString& nomeModulo() const { return nomeModulo_; }
  const QString& codigo() const { return codigo_; }

 protected:
  void FormShow() override;
  void FormActivate() override;
  void FormClose(widgets::CloseAction& action) override;
  bool painelIniciado() const { return painelIniciado_; }

 private:
  void primeiraAtivacao();
  void montarMenu(const QString& codigoModulo);

  QString codigo_;
  QString nomeModulo_;
  TFormStatus status_ = fsCriando;
  bool painelIniciado_ = false;
  QMenuBar* menu_ = nullptr;
  std::vector<TItemEmpresa> empresas_;
  widgets::ExceptionHandler manipuladorAnterior_;
};

// Payroll and time keeping: the competence selector of the top bar.
class TFormModuloCompetencia : public TFormModeloModulo {
  Q_OBJECT

 public:
  TFormModuloCompetencia(const QString& codigo, const QString& legenda, std::vector<TBotaoModulo> botoes,
                         QWidget* parent = nullptr);
  ~TFormModuloCompetencia() override;

  QComboBox* cmbCompetencia;
  QLabel* lblCompetenciaFolha = nullptr;  // time keeping only
  // While set, the window builds the program's competence holders with
  // competence update on.
  bool alertaCompetencia = true;

  void inicializar() override;
  // Message 1124: refills the selector.
  void statusCompetencia();
  // Message 1125: the holders moved on.
  void atualizaCompetencia();
  void preencherCompetencias();
  void cmbCompetenciaChange();

 protected:
  void FormShow() override;

 private:
  bool ponto() const;
  void criarCompetencias();
  void atualizarLabelFolha();

  std::vector<TCompetenciaLista> competencias_;
};

// Benefits, positions and salaries, people management: the payroll (or
// time-keeping) competence they show or follow.
class TFormModuloSeguidor : public TFormModeloModulo {
  Q_OBJECT

 public:
  TFormModuloSeguidor(const QString& codigo, const QString& legenda, std::vector<TBotaoModulo> botoes,
                      QWidget* parent = nullptr);
  ~TFormModuloSeguidor() override;

  QLabel* lblCompetenciaFolha = nullptr;
  void inicializar() override;
};

// The four panels of a main window's status bar: notice, user, database, release.
void setupStatusBarItens(QStatusBar* barra);

// Registers the module windows (TFormPrincipalFP, ...), the basic-registers
// window and the module maintenance by class name.
void registrarJanelasModulos();

}  // namespace kelpo::ui::shell
