// The pieces of the eSocial helper package, each in a file of its own; the
// package function puts them together in the package's order.
#pragma once

#include "core/schema/packages/RotinaPacote.h"

#include <span>

namespace kelpo::core::pacotes {

// The error block: the type and one function per code.
void carregarTiposErro(TPackage& pacote);

// Code and data functions; queue and status members; the CPF change.
std::span<const TRotina> rotinasESocialFuncoes();
std::span<const TRotina> rotinasESocialProtocolo();
std::span<const TRotina> rotinasESocialCPF();

}  // namespace kelpo::core::pacotes
