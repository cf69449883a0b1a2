// The first start of the program on a schema: an empty schema gets the
// essential synchronisation; and every connection gets its own copies of
// the per-session tables.
#pragma once

#include "core/sync/TDBAnalyser.h"

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

// Runs the essential synchronisation when the table `bancoDados` is missing;
// true when it ran. Failures are recorded in the analyser, as in any run,
// and undo the whole run, so that the next start is a first start again.
bool verificarPrimeiroInicio(TDBAnalyser& analisador);

// Creates on this connection a session table shadowing each temporary table
// of the dictionary, so that each connection sees only its own rows.
void criarTabelasTemporarias(db::Connection& conexao, const TDatabase& estrutura);

// The same for a new session of the program, from its dictionary (dbStruct):
// nothing without one or while the schema has not been built (its sequences
// do not exist yet; the first start creates the tables after building it).
void criarTabelasTemporariasSessao(db::Connection& conexao);

}  // namespace kelpo::core
