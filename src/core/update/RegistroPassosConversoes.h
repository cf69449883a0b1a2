// The correction and conversion steps of older databases (payroll, eSocial,
// time keeping), as the step registry lists them.
#pragma once

#include "core/update/RegistroPassos.h"

#include <vector>

namespace kelpo::core {

std::vector<TPasso> passosCorrecoesConversoes();

}  // namespace kelpo::core
