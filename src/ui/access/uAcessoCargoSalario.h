// The positions-and-salaries module's access catalogue: salary surveys, positions and functions, salary
// tables, gratifications, position boards and progressions.
#pragma once

#include "ui/access/uAcesso.h"

namespace kelpo::ui {

class TAcessoCargoSalario : public TAcesso {
 public:
  explicit TAcessoCargoSalario(int idGrupo) : TAcesso(idGrupo) {}

 protected:
  void montarAcesso() override;
};

}  // namespace kelpo::ui
