// A window's state, position and size kept in the screen's store of values
// ("windowState", "windowTop", "windowLeft", "windowWidth", "windowHeight").
#pragma once

class QWidget;

namespace kelpo::core {

class TVariavelRotina;

// A normal window saves "wsNormal" and its geometry, a maximised one only
// "wsMaximized", a minimised one nothing.
void salvarEstadoJanela(QWidget* form, TVariavelRotina& store);
// Nothing saved (or "wsMaximized") maximises the window. Otherwise a saved
// position applies when it lies on the screen (10 pixels from its far
// edges), a saved size when it is not below the window's maximum size
// constraint (none on an unconstrained window).
void carregarEstadoJanela(QWidget* form, TVariavelRotina& store);

}  // namespace kelpo::core
