// The pieces of the calculation package, each in a file of its own.
#pragma once

#include "core/schema/packages/RotinaPacote.h"

namespace kelpo::core::pacotes {

// Employer contributions: work-accident insurance, employer social security
// and the own pension regime, with the rate and distribution helpers.
void adicionarAuxiliaresEmpregador(TPackage& pacote);
void adicionarRAT(TPackage& pacote);
void adicionarPEM(TPackage& pacote);
void adicionarRPPS(TPackage& pacote);

// Other-entity contributions and their rates.
void adicionarAuxiliaresTerceiros(TPackage& pacote);
void adicionarPOE(TPackage& pacote);
void adicionarTerceiros(TPackage& pacote);

}  // namespace kelpo::core::pacotes
