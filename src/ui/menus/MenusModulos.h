// The menu trees of the modules as data: one line per entry in menu order,
// nested by level. Conditions: "publica" (public employers only),
// "privada" (not for them), "estado:XX" (a state of the public-sector
// remittances), "chave:<switch>", "filhos" (a submenu kept only with
// entries), "esocialTeste" (a test schema in restricted production), and
// "habilitado:publicaOuMista" (present always, enabled only for public or
// mixed employers). `preparo` lists properties set on the screen before it
// is shown ("name=value", comma-separated).
#pragma once

#include <QString>
#include <span>

namespace kelpo::ui::menus {

struct TEntradaMenu {
  int nivel = 0;
  const char* descricao = "";
  const char* acao = "";
  const char* alvo = "";
  const char* preparo = "";
  const char* chave = "";
  const char* atalho = "";
  const char* condicao = "";
  const char* descricaoPublica = nullptr;
  int icone = -1;
  bool admin = false;
};

// A toolbar button of the module window bound to an entry's handler; some
// are off for the built-in administrator.
struct TBotaoMenu {
  const char* botao = "";
  const char* acao = "";
  bool naoAdministrador = false;
};

std::span<const TEntradaMenu> entradasMenuFP();
std::span<const TBotaoMenu> botoesMenuFP();
std::span<const TEntradaMenu> entradasMenuTorvik();
std::span<const TBotaoMenu> botoesMenuTorvik();
std::span<const TEntradaMenu> entradasMenuPTE();
std::span<const TBotaoMenu> botoesMenuPTE();
std::span<const TEntradaMenu> entradasMenuSMT();
std::span<const TBotaoMenu> botoesMenuSMT();
std::span<const TEntradaMenu> entradasMenuGPE();
std::span<const TBotaoMenu> botoesMenuGPE();
std::span<const TEntradaMenu> entradasMenuCS();
std::span<const TBotaoMenu> botoesMenuCS();
std::span<const TEntradaMenu> entradasMenuBEN();
std::span<const TBotaoMenu> botoesMenuBEN();
std::span<const TEntradaMenu> entradasMenuSEL();
std::span<const TBotaoMenu> botoesMenuSEL();
std::span<const TEntradaMenu> entradasMenuTRE();
std::span<const TBotaoMenu> botoesMenuTRE();

// The tree of a module's code; empty for a code without one.
std::span<const TEntradaMenu> entradasMenu(const QString& codigo);
std::span<const TBotaoMenu> botoesMenu(const QString& codigo);

}  // namespace kelpo::ui::menus
