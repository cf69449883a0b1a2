#include "ui/menus/uEstruturaAcesso.h"

#include "ui/menus/MenusModulos.h"

namespace kelpo::ui::menus {

namespace {

std::unique_ptr<TEstruturaAcesso> g_instancia;

}  // namespace

TEstruturaAcesso::TEstruturaAcesso(const TCondicoesMenu& condicoes)
    : fCondicoes(condicoes), fEmpresaPublica(condicoes.publica) {}

TEstruturaAcesso& TEstruturaAcesso::getInstance() {
  const TCondicoesMenu condicoes = lerCondicoesMenu();
  if (!g_instancia || g_instancia->fEmpresaPublica != condicoes.publica)
    g_instancia.reset(new TEstruturaAcesso(condicoes));
  return *g_instancia;
}

void TEstruturaAcesso::liberar() {
  g_instancia.reset();
}

TModulo* TEstruturaAcesso::getModulo(const QString& codigo) {
  for (const auto& m : fSistema.getModulos())
    if (m->getDescricao() == codigo) return m.get();
  if (entradasMenu(codigo).empty()) return nullptr;
  return fSistema.addModulo(std::make_unique<TModulo>(codigo, fCondicoes));
}

}  // namespace kelpo::ui::menus
