// Conversions of the values the registers keep for eSocial to the codes of
// layout S-1.0: CNAE as text, working-day regime, statutory appointment kind,
// immigrant condition, income-tax incidence, the complementary data of
// workers without employment bond and renamed staging columns.
#pragma once

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

class IProgressoAnalise;

class TConversoesESocialS10 {
 public:
  TConversoesESocialS10() = delete;

  static void eSocialS10_corrigirCNAEPrep_pre(db::Connection& conexao, IProgressoAnalise* progresso);
  static void eSocialS10_corrigirCNAEPrep_pos(db::Connection& conexao, IProgressoAnalise* progresso);
  static void eSocialS10_atualizarTipoJornada(db::Connection& conexao, IProgressoAnalise* progresso);
  static void eSocialS10_atualizarIncidenciasRubricas(db::Connection& conexao, IProgressoAnalise* progresso);
  static void eSocialS10_migrarCamposEstatutario_pos(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajustarCondicaoTrabImigrante(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajusteColunaCPFBenef(db::Connection& conexao, IProgressoAnalise* progresso);
  static void eSocialMigrarInfoCompleTSV(db::Connection& conexao, IProgressoAnalise* progresso);
  static void eSocial_corrigirTipoLogradouro(db::Connection& conexao, IProgressoAnalise* progresso);
  static void inserirVersao_S11_Pos(db::Connection& conexao, IProgressoAnalise* progresso);
  static void migrarBasePIS(db::Connection& conexao, IProgressoAnalise* progresso);
};

}  // namespace kelpo::core
