// The system's own movement types, kept as data for the default-rows loader.
#pragma once

#include "core/update/CargaPadrao.h"

namespace kelpo::core {

// Keyed by code, case included: "ab" is not AB.
const TCargaPadrao& movimentacoesFixas();

}  // namespace kelpo::core
