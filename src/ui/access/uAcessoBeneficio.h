// The benefits module's access catalogue: benefits and their entries, voucher orders, delivery units,
// health-plan refunds and payroll loans.
#pragma once

#include "ui/access/uAcesso.h"

namespace kelpo::ui {

class TAcessoBeneficio : public TAcesso {
 public:
  explicit TAcessoBeneficio(int idGrupo) : TAcesso(idGrupo) {}

 protected:
  void montarAcesso() override;
};

}  // namespace kelpo::ui
