// The steps of the schema builder for the modules declared after the payroll.
#pragma once

#include <span>

namespace kelpo::core {

class TDatabase;
class TEstruturaTorvik;
namespace schema {
struct AdicaoDecl;
struct TabelaDecl;
}  // namespace schema

// Opens the module group "SMT" and declares the health-and-safety tables in
// their fixed order, the professionals' view of the doctors and the health
// columns of the employer hierarchy right after the professionals, and the
// request of a protective-equipment delivery once the requests exist.
void montarEstruturaMedicina(TEstruturaTorvik& estrutura);

// Declares the tables of `lista` in order; each addition to a table of an
// earlier step goes in right after the table it names, when that table is
// declared.
void declararTabelasModulo(TDatabase& db, std::span<const schema::TabelaDecl> lista,
                           std::span<const schema::AdicaoDecl> adicoes = {});

// Opens the module group "PTE" and declares the time-and-attendance tables,
// with the keys on the person's access level and clock group after the
// groups, and those on the payroll extras' and benefit entries' period after
// the periods.
void montarEstruturaPontoEletronico(TEstruturaTorvik& estrutura);

// Opens the module group "GPE" and declares the people-management tables,
// with the key of the questions' indicator after the indicators.
void montarEstruturaGestaoPessoas(TEstruturaTorvik& estrutura);

// The web API's tables, under the module current when it runs.
void montarEstruturaBrenn(TEstruturaTorvik& estrutura);

}  // namespace kelpo::core
