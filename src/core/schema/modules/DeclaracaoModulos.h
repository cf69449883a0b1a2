// The table declarations of the modules declared after the payroll, and of
// the union register that closes the general declarations.
#pragma once

#include "core/schema/payroll/DeclaracaoFolha.h"

namespace kelpo::core::schema {

// The unions, with what payroll and terminations read of them.
extern const std::span<const TabelaDecl> kTabelaSindicatos;

}  // namespace kelpo::core::schema
