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

// Opens the module group "BEN": the voucher-discount columns of the payment
// groups, then the benefit tables in their fixed order, with the package
// column of the positions and the order key of the monthly entries.
void montarEstruturaBeneficio(TEstruturaTorvik& estrutura);

// Opens the module group "CS" and declares the position and salary tables
// in their fixed order, with the salary columns of the positions, the
// salary keys of persons and the gratification of the salary composition.
void montarEstruturaCargoSalario(TEstruturaTorvik& estrutura);

// Opens the module group "SEL" and declares the recruitment tables in their
// fixed order, with the keys they give persons, the position board and the
// selection processes as their targets are declared.
void montarEstruturaSelecao(TEstruturaTorvik& estrutura);

// Opens the module group "TRE" and declares the training tables in their
// fixed order, with the class column of persons' competences and skills.
void montarEstruturaTreinamento(TEstruturaTorvik& estrutura);

// Declares the audit-court staging tables. It opens no group of its own:
// they are filed under the training group, the last one opened before it.
void montarEstruturaSagres(TEstruturaTorvik& estrutura);

}  // namespace kelpo::core
