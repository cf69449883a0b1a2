// The payroll module's table declarations, in the order the payroll step
// declares them, and the columns and keys it adds to tables of other steps.
#pragma once

#include "core/schema/DeclaracaoTabela.h"

namespace kelpo::core::schema {

// Columns and keys added to a table declared by another step, right after
// the payroll table `apos` is added.
struct AdicaoDecl {
  const char* tabela = nullptr;
  const char* apos = nullptr;
  std::span<const ColunaDecl> colunas{};
  std::span<const FkDecl> fks{};
  std::span<const IndexDecl> indices{};
};

// Events, payment groups and processes, pensioners and parameters, entries,
// vacations, terminations and accumulated values.
extern const std::span<const TabelaDecl> kTabelasFolhaEventos;
extern const std::span<const AdicaoDecl> kTabelasFolhaEventosAdicoes;
extern const std::span<const TabelaDecl> kTabelasFolhaGruposProcessos;
extern const std::span<const AdicaoDecl> kTabelasFolhaGruposProcessosAdicoes;
extern const std::span<const TabelaDecl> kTabelasFolhaPensionistasParametros;
extern const std::span<const AdicaoDecl> kTabelasFolhaPensionistasParametrosAdicoes;
extern const std::span<const TabelaDecl> kTabelasFolhaLancamentos;
extern const std::span<const TabelaDecl> kTabelasFolhaFerias;
extern const std::span<const TabelaDecl> kTabelasFolhaRescisoes;
extern const std::span<const TabelaDecl> kTabelasFolhaAcumulados;

// Salary differences, calculated results, general parameters, qualification.
extern const std::span<const TabelaDecl> kTabelasFolhaDiferencas;
extern const std::span<const TabelaDecl> kTabelasFolhaCalculado;
extern const std::span<const TabelaDecl> kTabelasFolhaParametrosGerais;
extern const std::span<const TabelaDecl> kTabelasFolhaQualificacao;
extern const std::span<const AdicaoDecl> kTabelasFolhaQualificacaoAdicoes;

// Transfers and SEFIP, bank payments, GRRF and composition, guides and loans,
// receipts and integration.
extern const std::span<const TabelaDecl> kTabelasFolhaRepassesSefip;
extern const std::span<const TabelaDecl> kTabelasFolhaPagamentoBancario;
extern const std::span<const TabelaDecl> kTabelasFolhaGrrfComposicao;
extern const std::span<const TabelaDecl> kTabelasFolhaGuiasEmprestimos;
extern const std::span<const TabelaDecl> kTabelasFolhaRecibosIntegracao;

// Collaborator records, SIOPE and other entities, labour lawsuits.
extern const std::span<const TabelaDecl> kTabelasFolhaColaborador;
extern const std::span<const AdicaoDecl> kTabelasFolhaColaboradorAdicoes;
extern const std::span<const TabelaDecl> kTabelasFolhaSiope;
extern const std::span<const TabelaDecl> kTabelasFolhaProcessosTrabalhistas;

}  // namespace kelpo::core::schema
