// The payroll module's step of the schema builder.
#pragma once

namespace kelpo::core {

class TDatabase;
class TEstruturaTorvik;
namespace schema {
struct AdicaoDecl;
}

// Adds the columns, foreign keys and indexes of `a` to its table, which an
// earlier step declared.
void adicionar(TDatabase& db, const schema::AdicaoDecl& a);

// Opens the module group "FP" and declares the payroll tables in their fixed
// order, each added before the next names it, with the columns and keys
// they add to tables of other steps and the financial-record view. On the
// desktop, with an open connection, the partner integrations' objects that
// are switched on join the group.
void montarEstruturaFolha(TEstruturaTorvik& estrutura);

}  // namespace kelpo::core
