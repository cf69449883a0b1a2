// The steps of the schema builder for the modules declared after the payroll.
#pragma once

namespace kelpo::core {

class TEstruturaTorvik;

// Opens the module group "SMT" and declares the health-and-safety tables in
// their fixed order, the professionals' view of the doctors and the health
// columns of the employer hierarchy right after the professionals, and the
// request of a protective-equipment delivery once the requests exist.
void montarEstruturaMedicina(TEstruturaTorvik& estrutura);

}  // namespace kelpo::core
