// A module's tree as a window's main menu, and what choosing an entry does.
#pragma once

#include "ui/menus/ControleAcessoSistema.h"

class QMenuBar;
class QWidget;

namespace kelpo::ui::menus {

// A new menu bar owned by `owner` from the tree: caption, shortcut, icon
// index (property "imagemIndice"), tag 1 for administrator entries (property
// "tag"), enabled flag; the tree itself is not changed. Rights are not
// applied here: the screens apply them. The buttons of `barra` named in the
// module's toolbar list run their entry's handler; some are off for the
// built-in administrator (`administrador`), who in the basic-registers
// module may use only the entries flagged for him.
QMenuBar* CriarMenu(const TModulo& modulo, QWidget* owner, QWidget* barra = nullptr,
                    bool administrador = false);

// Opens the entry's screen by class name with `owner`, sets the properties
// of its preparation and shows it modally. A class nobody registered shows
// the registry's "Classe ... inexistente." and opens nothing.
void executarAcaoMenu(const TAcaoMenu& acao, QWidget* owner);

}  // namespace kelpo::ui::menus
