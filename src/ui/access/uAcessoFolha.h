// The payroll module's access catalogue: registers and entries, periods and calculation, vacations and
// terminations, movements, statutory files and guides, eSocial events and reports.
#pragma once

#include "ui/access/uAcesso.h"

namespace kelpo::ui {

class TAcessoFolha : public TAcesso {
 public:
  explicit TAcessoFolha(int idGrupo) : TAcesso(idGrupo) {}

 protected:
  void montarAcesso() override;
};

}  // namespace kelpo::ui
