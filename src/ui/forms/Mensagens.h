// The five message boxes of the screens, with their default titles, icons
// and buttons, and the opening of a form for one modal use.
#pragma once

#include "platform/widgets/Form.h"

#include <QString>
#include <functional>
#include <memory>

namespace kelpo::ui {

enum class TDefaultButton { dbtSim, dbtNao };

void msgAviso(const QString& texto, const QString& titulo = {});   // "Aviso", information
void msgAlerta(const QString& texto, const QString& titulo = {});  // "Atenção", warning
bool msgErro(const QString& texto, const QString& titulo = {});    // "Erro"; always false
bool msgConfirmacao(const QString& texto, const QString& titulo = {},
                    TDefaultButton defaultButton = TDefaultButton::dbtSim);  // true on Yes
// The question icon under the title "Confirmação" (also when none is
// given), the warning icon under any other title.
bool msgAlertaConfirmacao(const QString& texto, const QString& titulo = {},
                          TDefaultButton defaultButton = TDefaultButton::dbtSim);

// Opens the help page of the form's active control, else of the form
// (property "helpKeyword"), else the user manual; the page that cannot be
// opened is not reported. Answers the address opened.
QString helpKelpo(QWidget* form);

// Creates a form with its owner, lets `onBeforeShow` see it, shows it
// modally and frees it, also when the modal run fails.
template <class T>
widgets::TModalResult instanciarForm(QWidget* pai = nullptr,
                                     const std::function<void(T&)>& onBeforeShow = {}) {
  std::unique_ptr<T> form = widgets::Form::create<T>(pai);
  if (onBeforeShow) onBeforeShow(*form);
  return form->ShowModal();
}

}  // namespace kelpo::ui
