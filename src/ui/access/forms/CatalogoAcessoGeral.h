// The forms' access checks answered by the current module's catalogue
// (AcessoGeral). While no module is chosen every right is held, as a form
// without a catalogue applies none.
#pragma once

namespace kelpo::ui {

// Installs the forms' catalogue hook over AcessoGeral; the desktop calls it
// once at start-up.
void instalarCatalogoAcessoGeral();

}  // namespace kelpo::ui
