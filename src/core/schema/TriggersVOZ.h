// The triggers that pass people, photos, substitutions, groups and teams to
// the workflow service through its package, when that integration is on.
#pragma once

namespace kelpo::core {

class TDatabase;

// Declares each trigger whose table, columns and package routines the
// dictionary has. Changes of people and of team managers and members are
// gathered per statement and sent once it ends, in the order the rows
// changed; the other tables send each row at once.
void montarIntegracaoVOZ(TDatabase& db);

}  // namespace kelpo::core
