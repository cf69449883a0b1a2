// Before a worker's admission event is excluded from eSocial, the events
// about the same worker that stand on it (changes, leaves, notices,
// terminations, contract ends) must be excluded first: one error lists them.
#pragma once

#include "ui/validation/uCriticasGeral.h"

namespace kelpo::ui {

class TCriticasExclusaoS3000 : public TCriticasGeral {
 public:
  using TCriticasGeral::TCriticasGeral;
  QString GetID() const override { return {}; }
  bool Validate() override;
  void ValidarExclusaoColab();

 protected:
  void LoadRelacaoGrupoCampo() override {}
};

}  // namespace kelpo::ui
