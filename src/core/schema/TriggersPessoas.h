// Person change tracking: the triggers that snapshot the eSocial alteration
// of a registered worker, list the changed fields, refuse a change while a
// correction of the initial registration is being processed, and keep the
// snapshots current when a register persons point to changes.
#pragma once

#include "core/dictionary/Database.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace kelpo::core {

// What a trigger's body uses besides what its own declaration guarantees:
// tables with the columns it names, and routines of the dictionary's
// packages (by their key in TDatabase::Packages()).
struct TDependenciasTrigger {
  std::vector<std::pair<QString, QStringList>> tabelas = {};
  std::vector<std::pair<QString, QStringList>> rotinasPacotes = {};
};

// Whether the dictionary declares everything `dependencias` names. A trigger
// created without it would fail every write to its table, so it is declared
// only when this holds.
bool declaraDependencias(const TDatabase& db, const TDependenciasTrigger& dependencias);

// Declares the person triggers and the four register triggers whose
// dependencies the dictionary declares; needs `pessoas` and its snapshot
// tables.
void montarTriggersPessoas(TDatabase& db);

}  // namespace kelpo::core
