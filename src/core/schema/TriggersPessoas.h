// Person change tracking: the triggers that snapshot the eSocial alteration
// of a registered worker, list the changed fields, refuse a change while a
// correction of the initial registration is being processed, and keep the
// snapshots current when a register persons point to changes.
#pragma once

#include "core/schema/TriggersModelo.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace kelpo::core {

// Declares the person triggers and the four register triggers whose
// dependencies the dictionary declares; needs `pessoas` and its snapshot
// tables.
void montarTriggersPessoas(TDatabase& db);

}  // namespace kelpo::core
