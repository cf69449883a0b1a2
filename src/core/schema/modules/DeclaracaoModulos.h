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

}  // namespace kelpo::core::schema
