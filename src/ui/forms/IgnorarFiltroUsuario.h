// Suspends the logged user's data restrictions for as long as a processing
// screen that must see every record exists, resets the module window's
// company choice when it narrows the data (telling the user once), and puts
// everything back when the screen goes.
#pragma once

#include "ui/forms/FrmModelo.h"

#include <QPointer>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;

namespace kelpo::ui {

// The module window's company list ("<Todas>" first, with an empty code
// as its item data) and its "Incluir filiais" box; installed by the module
// window, without it there is no choice to reset.
struct TPainelEmpresas {
  std::function<QComboBox*()> getComboboxHierarquia;
  std::function<QCheckBox*()> getCheckBoxFilial;
};

class TFormMensagemIgnorarFiltroPainel : public TFormModelo {
  Q_OBJECT

 public:
  // `tela`: the processing screen's name, under which the user's choice is kept.
  explicit TFormMensagemIgnorarFiltroPainel(const QString& tela, QWidget* parent = nullptr);

  QLabel* lblUsuario;
  QCheckBox* chkCaixaDialogo;
  bool naoExibir() const;
  void btnCancelarClick() override;

 private:
  QString tela_;
};

// Shows the notice unless the user asked not to see it again on that screen.
void mostraMensagemIgnorarFiltroPainel(const QString& tela);

class TIgnorarFiltroUsuario {
 public:
  explicit TIgnorarFiltroUsuario(QWidget* formulario);
  ~TIgnorarFiltroUsuario();
  TIgnorarFiltroUsuario(const TIgnorarFiltroUsuario&) = delete;
  TIgnorarFiltroUsuario& operator=(const TIgnorarFiltroUsuario&) = delete;

  // Called whenever the screen is activated.
  void configuraFiltroPainelUsuario();

 private:
  int nIndexComboEmpresaPainel = -1;
  bool lCheckFilialPainel = false;
  int qtdHierarquias = 0;
  QPointer<QWidget> formulario;
  QPointer<QComboBox> combo_;
  QPointer<QCheckBox> filial_;
};

}  // namespace kelpo::ui
