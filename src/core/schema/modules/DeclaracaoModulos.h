// The table declarations of the modules declared after the payroll, and of
// the union register that closes the general declarations.
#pragma once

#include "core/schema/payroll/DeclaracaoFolha.h"

namespace kelpo::core::schema {

// The unions, with what payroll and terminations read of them.
extern const std::span<const TabelaDecl> kTabelaSindicatos;

// Health and safety, in the order its step declares them: code tables and
// professionals, programmes, accidents and environments, protective
// equipment, exams and certificates, controls, vaccines and requests.
extern const std::span<const TabelaDecl> kTabelasMedicinaCadastros;
extern const std::span<const AdicaoDecl> kTabelasMedicinaCadastrosAdicoes;
extern const std::span<const TabelaDecl> kTabelasMedicinaProgramas;
extern const std::span<const TabelaDecl> kTabelasMedicinaAcidentesAmbientes;
extern const std::span<const TabelaDecl> kTabelasMedicinaEpi;
extern const std::span<const TabelaDecl> kTabelasMedicinaExames;
extern const std::span<const TabelaDecl> kTabelasMedicinaControles;
extern const std::span<const TabelaDecl> kTabelasMedicinaVacinas;
extern const std::span<const AdicaoDecl> kTabelasMedicinaVacinasAdicoes;

// Time and attendance: clocks, groups and periods (with the keys they add to
// the person, the payroll's time-keeping extras and the monthly benefit
// entries), time sheets and punches, hour banks and statutory clock files.
extern const std::span<const TabelaDecl> kTabelasPontoRelogios;
extern const std::span<const AdicaoDecl> kTabelasPontoRelogiosAdicoes;
extern const std::span<const TabelaDecl> kTabelasPontoBatimentos;
extern const std::span<const TabelaDecl> kTabelasPontoBancoHoras;

// People management: surveys and evaluations, then the portal settings,
// notes, notice board, teams and goals (with the questions' indicator key).
extern const std::span<const TabelaDecl> kTabelasGestaoPessoasAvaliacoes;
extern const std::span<const TabelaDecl> kTabelasGestaoPessoasPortal;
extern const std::span<const AdicaoDecl> kTabelasGestaoPessoasPortalAdicoes;

// The web API's tokens, access counters, asynchronous processes and job log.
extern const std::span<const TabelaDecl> kTabelasBrenn;

// Benefits: the 2 payment-group columns come before the first table;
// suppliers, benefits, packages, grants and monthly entries; purchase
// orders and payroll loans; pension-fund exchange, calculated values and
// settings.
extern const std::span<const TabelaDecl> kTabelasBeneficiosCadastros;
extern const std::span<const AdicaoDecl> kTabelasBeneficiosCadastrosAdicoes;
extern const std::span<const TabelaDecl> kTabelasBeneficiosPedidos;
extern const std::span<const AdicaoDecl> kTabelasBeneficiosPedidosAdicoes;
extern const std::span<const TabelaDecl> kTabelasBeneficiosPrevidencia;

// Positions and salaries: parameters, profiles and positions per
// department; salary-table history (then the columns of positions and the
// keys of persons), boards, surveys and gratifications (then the columns of
// the salary composition); promotion rules and progression lots.
extern const std::span<const TabelaDecl> kTabelasCargosSalariosCadastros;
extern const std::span<const TabelaDecl> kTabelasCargosSalariosQuadros;
extern const std::span<const AdicaoDecl> kTabelasCargosSalariosQuadrosAdicoes;
extern const std::span<const TabelaDecl> kTabelasCargosSalariosPromocoes;

// Recruitment: the candidate bank (then the candidate key of persons);
// requisitions, processes, their templates, attributes and blocked
// candidates, with the process keys of persons and of the position board
// and the keys processes get once their targets exist.
extern const std::span<const TabelaDecl> kTabelasSelecaoCandidatos;
extern const std::span<const AdicaoDecl> kTabelasSelecaoCandidatosAdicoes;
extern const std::span<const TabelaDecl> kTabelasSelecaoProcessos;
extern const std::span<const AdicaoDecl> kTabelasSelecaoProcessosAdicoes;

// Training: resources, entities, instructors, catalogue and courses,
// classes, needs surveys and histories; the class of persons' competences
// and skills comes before the portal's course requests.
extern const std::span<const TabelaDecl> kTabelasTreinamento;
extern const std::span<const AdicaoDecl> kTabelasTreinamentoAdicoes;

// The audit-court remittance staging, with the funding sources and the
// correction remittances.
extern const std::span<const TabelaDecl> kTabelasSagres;

}  // namespace kelpo::core::schema
