// The correction and rebuild steps of older databases, registered under the
// names the schedule gives them.
#pragma once

#include "core/update/RegistroPassos.h"

#include <vector>

namespace kelpo::core {

const std::vector<TPasso>& passosCorrecoes();

}  // namespace kelpo::core
