// Person change tracking: the triggers that snapshot the eSocial alteration
// of a registered worker, list the changed fields, refuse a change while a
// correction of the initial registration is being processed, and keep the
// snapshots current when a register persons point to changes.
#pragma once

#include "core/dictionary/Database.h"

namespace kelpo::core {

// Declares the person triggers and the four register triggers whose tables
// the dictionary declares; needs `pessoas` and its snapshot tables.
void montarTriggersPessoas(TDatabase& db);

}  // namespace kelpo::core
