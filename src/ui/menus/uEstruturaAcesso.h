// The program's registry of module trees: each module's tree is built the
// first time a window of it asks, and all are built again when the
// employer's public flag changes or a window asks for fresh menus.
#pragma once

#include "ui/menus/ControleAcessoSistema.h"

#include <functional>
#include <memory>

namespace kelpo::ui::menus {

class TEstruturaAcesso {
 public:
  // The registry; rebuilt when the regime's public flag differs from the
  // one it was built under.
  static TEstruturaAcesso& getInstance();
  // Frees the registry and every tree.
  static void liberar();

  // The module of the code, its tree built on first demand; null for a code without one.
  TModulo* getModulo(const QString& codigo);
  const TSistema& getSistema() const { return fSistema; }
  bool isEmpresaPublica() const { return fEmpresaPublica; }

 private:
  explicit TEstruturaAcesso(const TCondicoesMenu& condicoes);
  TSistema fSistema{QStringLiteral("Kelpo Gestão de Recursos Humanos")};
  TCondicoesMenu fCondicoes;
  bool fEmpresaPublica;
};

}  // namespace kelpo::ui::menus
