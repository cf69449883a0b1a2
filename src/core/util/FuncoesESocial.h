// Client side of the database's eSocial refusals.
#pragma once

#include <exception>

namespace kelpo::core {

// Whether the error is one of the refusals the eSocial triggers raise (codes
// -20000 to -20081), which register screens show and then stop the save
// quietly; any other error goes on to the caller's general handling.
bool ExcecaoTriggerCancelada(const std::exception& e);

}  // namespace kelpo::core
