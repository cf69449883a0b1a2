// The fixed rows every payroll database starts with, kept as data for the
// default-rows loader.
#pragma once

#include "core/update/CargaPadrao.h"

#include <vector>

namespace kelpo::core::dadosfixos {

const TCargaPadrao& situacoes();
const TCargaPadrao& eventosBase();
const TCargaPadrao& textosDocumentos();
const TCargaPadrao& contratos();
const TCargaPadrao& clausulasContratos();
const TCargaPadrao& grausEscolaridade();

}  // namespace kelpo::core::dadosfixos
