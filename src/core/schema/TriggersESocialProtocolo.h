// Triggers that turn the eSocial answers written into the protocol rows into
// the status of the records sent, and that give a new employer its first
// establishment.
#pragma once

#include "core/dictionary/Database.h"
#include "core/dictionary/Trigger.h"

#include <memory>
#include <vector>

namespace kelpo::core {

std::vector<std::unique_ptr<TTrigger>> criarTriggersESocialProtocolo();

// Registers the triggers whose tables the dictionary declares.
void MontarTriggersESocial(TDatabase& db);

}  // namespace kelpo::core
