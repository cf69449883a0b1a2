#include "ui/menus/MenusModulos.h"

namespace kelpo::ui::menus {

std::span<const TEntradaMenu> entradasMenu(const QString& codigo) {
  if (codigo == u"FP") return entradasMenuFP();
  if (codigo == u"Torvik") return entradasMenuTorvik();
  if (codigo == u"PTE") return entradasMenuPTE();
  if (codigo == u"SMT") return entradasMenuSMT();
  if (codigo == u"GPE") return entradasMenuGPE();
  if (codigo == u"CS") return entradasMenuCS();
  if (codigo == u"BEN") return entradasMenuBEN();
  if (codigo == u"SEL") return entradasMenuSEL();
  if (codigo == u"TRE") return entradasMenuTRE();
  return {};
}

std::span<const TBotaoMenu> botoesMenu(const QString& codigo) {
  if (codigo == u"FP") return botoesMenuFP();
  if (codigo == u"Torvik") return botoesMenuTorvik();
  if (codigo == u"PTE") return botoesMenuPTE();
  if (codigo == u"SMT") return botoesMenuSMT();
  if (codigo == u"GPE") return botoesMenuGPE();
  if (codigo == u"CS") return botoesMenuCS();
  if (codigo == u"BEN") return botoesMenuBEN();
  if (codigo == u"SEL") return botoesMenuSEL();
  if (codigo == u"TRE") return botoesMenuTRE();
  return {};
}

}  // namespace kelpo::ui::menus
