// Every session of the program works on its own copies of the dictionary's
// temporary tables: a session table shadows each of them.
#pragma once

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

class TDatabase;

// Creates on this connection a session table shadowing each temporary table
// of the dictionary, so that each connection sees only its own rows.
void criarTabelasTemporarias(db::Connection& conexao, const TDatabase& estrutura);

// The same for a new session of the program, from its published dictionary:
// nothing without one or while the schema has not been built (its sequences
// do not exist yet; the first start creates the tables after building it).
void criarTabelasTemporariasSessao(db::Connection& conexao);

}  // namespace kelpo::core
