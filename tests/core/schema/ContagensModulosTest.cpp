#include "core/schema/DeclaracaoTabela.h"
#include "core/schema/modules/DeclaracaoModulos.h"
#include "core/schema/payroll/DeclaracaoFolha.h"

#include <gtest/gtest.h>

#include <vector>

namespace kelpo::core::schema {
namespace {

struct Contagens {
  int tabelas = 0;
  int colunas = 0;  // declared ones; a copy's cloned columns are not counted
  int fks = 0;
  int primaryKeys = 0;  // declared keys; the auto-increment column's own key is not
  int indices = 0;      // without the indexes the synchroniser drops
};

struct Modulo {
  const char* nome;
  std::vector<std::span<const TabelaDecl>> listas;
  Contagens esperadas;
  // counted with the module: what it adds to tables of other steps
  std::vector<std::span<const AdicaoDecl>> adicoes = {};
};

Contagens contar(const Modulo& m) {
  Contagens c;
  for (std::span<const TabelaDecl> lista : m.listas) {
    for (const TabelaDecl& d : lista) {
      ++c.tabelas;
      c.colunas += int(d.colunas.size());
      c.fks += int(d.fks.size());
      if (d.primaryKey) ++c.primaryKeys;
      for (const IndexDecl& i : d.indices)
        if (!i.excluir) ++c.indices;
    }
  }
  for (std::span<const AdicaoDecl> lista : m.adicoes) {
    for (const AdicaoDecl& a : lista) {
      c.colunas += int(a.colunas.size());
      c.fks += int(a.fks.size());
      c.indices += int(a.indices.size());
    }
  }
  return c;
}

// One row per module, with the figures its declarations were checked against.
const Modulo kModulos[] = {
    {"geral",
     {kTabelasRegistrosGerais, kTabelasHierarquias, kTabelasUnidadesNegocio, kTabelasLotacoes,
      kTabelasPerfilPessoas, kTabelasAuditoria, kTabelasEstabelecimentos, kTabelasContratos,
      kTabelasFeriasMovimentacoes, kTabelasAtestados, kTabelasCompetenciasRelatorios, kTabelasEscalas,
      kTabelasPaineis, kTabelasValeTransportePlanoContas, kTabelasQuestionarios},
     {.tabelas = 92, .colunas = 952, .fks = 121, .primaryKeys = 20, .indices = 39}},
    // fp_calculado_transferido's 11 columns are cloned from fp_calculado.
    {"FP",
     {kTabelasFolhaEventos, kTabelasFolhaGruposProcessos, kTabelasFolhaPensionistasParametros,
      kTabelasFolhaLancamentos, kTabelasFolhaFerias, kTabelasFolhaRescisoes, kTabelasFolhaAcumulados,
      kTabelasFolhaDiferencas, kTabelasFolhaCalculado, kTabelasFolhaParametrosGerais,
      kTabelasFolhaQualificacao, kTabelasFolhaRepassesSefip, kTabelasFolhaPagamentoBancario,
      kTabelasFolhaGrrfComposicao, kTabelasFolhaGuiasEmprestimos, kTabelasFolhaRecibosIntegracao,
      kTabelasFolhaColaborador, kTabelasFolhaSiope, kTabelasFolhaProcessosTrabalhistas},
     {.tabelas = 167, .colunas = 2362, .fks = 337, .primaryKeys = 160, .indices = 122}},
    {"sindicatos", {kTabelaSindicatos}, {.tabelas = 1, .colunas = 20, .fks = 1}},
    // 9 columns, 2 foreign keys and 2 indexes added to hierarquias; epi_movimentacao's
    // request column and its key once the requests are declared.
    {"SMT",
     {kTabelasMedicinaCadastros, kTabelasMedicinaProgramas, kTabelasMedicinaAcidentesAmbientes,
      kTabelasMedicinaEpi, kTabelasMedicinaExames, kTabelasMedicinaControles, kTabelasMedicinaVacinas},
     {.tabelas = 104, .colunas = 904, .fks = 183, .primaryKeys = 5, .indices = 39},
     {kTabelasMedicinaCadastrosAdicoes, kTabelasMedicinaVacinasAdicoes}},
    // 4 foreign keys on pessoas, fp_eventos_extras_ponto and ben_movimentacao_mensal.
    {"PTE",
     {kTabelasPontoRelogios, kTabelasPontoBatimentos, kTabelasPontoBancoHoras},
     {.tabelas = 34, .colunas = 378, .fks = 87, .primaryKeys = 2, .indices = 44},
     {kTabelasPontoRelogiosAdicoes}},
    // 1 foreign key on quest_perguntas.
    {"GPE",
     {kTabelasGestaoPessoasAvaliacoes, kTabelasGestaoPessoasPortal},
     {.tabelas = 27, .colunas = 276, .fks = 60, .primaryKeys = 7, .indices = 19},
     {kTabelasGestaoPessoasPortalAdicoes}},
    {"web API", {kTabelasBrenn}, {.tabelas = 4, .colunas = 32, .primaryKeys = 1}},
    // 2 columns on fp_grupos_pagamento, 1 column and its key on cargos; the
    // monthly entries' key to the orders, attached once the orders exist.
    {"BEN",
     {kTabelasBeneficiosCadastros, kTabelasBeneficiosPedidos, kTabelasBeneficiosPrevidencia},
     {.tabelas = 44, .colunas = 589, .fks = 98, .primaryKeys = 6, .indices = 26},
     {kTabelasBeneficiosCadastrosAdicoes, kTabelasBeneficiosPedidosAdicoes}},
    // 4 columns and their keys on cargos, 2 keys on pessoas, 2 columns and
    // 1 key on fp_pessoas_composicaoSalario.
    {"CS",
     {kTabelasCargosSalariosCadastros, kTabelasCargosSalariosQuadros, kTabelasCargosSalariosPromocoes},
     {.tabelas = 41, .colunas = 340, .fks = 85, .primaryKeys = 3, .indices = 7},
     {kTabelasCargosSalariosQuadrosAdicoes}},
    // A key and an index on pessoas; a key on pessoas, a column and its key on
    // cs_quadroPosicoes, and 3 keys on sel_processos once their targets exist.
    {"SEL",
     {kTabelasSelecaoCandidatos, kTabelasSelecaoProcessos},
     {.tabelas = 32, .colunas = 281, .fks = 79, .primaryKeys = 1, .indices = 22},
     {kTabelasSelecaoCandidatosAdicoes, kTabelasSelecaoProcessosAdicoes}},
    // The class column and its key on pessoas_competencias and pessoas_habilidades.
    {"TRE",
     {kTabelasTreinamento},
     {.tabelas = 29, .colunas = 192, .fks = 55, .primaryKeys = 4, .indices = 11},
     {kTabelasTreinamentoAdicoes}},
    {"audit court", {kTabelasSagres}, {.tabelas = 16, .colunas = 223, .fks = 6}},
};

TEST(ContagensModulosTest, EachModuleDeclaresTheTablesColumnsKeysAndIndexesItsFiguresGive) {
  for (const Modulo& m : kModulos) {
    SCOPED_TRACE(m.nome);
    const Contagens c = contar(m);
    EXPECT_EQ(c.tabelas, m.esperadas.tabelas);
    EXPECT_EQ(c.colunas, m.esperadas.colunas);
    EXPECT_EQ(c.fks, m.esperadas.fks);
    EXPECT_EQ(c.primaryKeys, m.esperadas.primaryKeys);
    EXPECT_EQ(c.indices, m.esperadas.indices);
  }
}

}  // namespace
}  // namespace kelpo::core::schema
