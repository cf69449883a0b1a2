// Database triggers that keep person data consistent with movements,
// terminations, cessations, reinstatements, teams and custom reports, and
// that guard records already sent to eSocial.
#pragma once

#include "core/dictionary/Database.h"
#include "core/dictionary/Trigger.h"

#include <memory>
#include <vector>

namespace kelpo::core {

// Every trigger, in declaration order.
std::vector<std::unique_ptr<TTrigger>> criarTriggersGerais();

// Registers the triggers whose table the dictionary declares.
void montarTriggers(TDatabase& db);

// The checks that refuse deleting a record with eSocial receipts or waiting
// in eSocial, then drop its protocol rows (and, for movements, their staging
// rows). `registro` is the row variable ("old").
QString guardaExclusaoESocial(const QString& tabela, bool apagarStaging);

}  // namespace kelpo::core
