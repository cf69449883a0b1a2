// Corrections of the employer structure, registers and eSocial control data
// of older databases (TCorrecoesEstrutura.cpp). Each method is a step of the
// structure update, logged under the name the schedule gives it.
#pragma once

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

class IProgressoAnalise;

class TCorrecoesEstrutura {
 public:
  TCorrecoesEstrutura() = delete;

  static void migrarAliquotaPrevidenciaRural(db::Connection& conexao, IProgressoAnalise* progresso);
  static void migrarCampoCEIHierarquia(db::Connection& conexao, IProgressoAnalise* progresso);
  static void setEnderecoEstabelecimento(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajustarTabelaTiposLogradouro(db::Connection& conexao, IProgressoAnalise* progresso);
  static void AtualizarCadastroMunicipios20190719(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajustarTabelaHorario(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajusteContratoTrabalho(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajustaUtilizaBilheteEletronico(db::Connection& conexao, IProgressoAnalise* progresso);
  static void atualizarCandidatosInternos(db::Connection& conexao, IProgressoAnalise* progresso);
  static void gerarRelacionamentoDiagnosticosExames(db::Connection& conexao, IProgressoAnalise* progresso);
  static void removerDuplicidadePeriodoPessoas(db::Connection& conexao, IProgressoAnalise* progresso);

  static void CorrigirDadosHierarquia(db::Connection& conexao, IProgressoAnalise* progresso);
  static void DesativarHierarquiasTipoCEI(db::Connection& conexao, IProgressoAnalise* progresso);
  static void DesativarHorariosDeControleInterno(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajustarCAEPFE_CNOestabelecimento(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajustarCodTerceirosDepartamento(db::Connection& conexao, IProgressoAnalise* progresso);
  static void RemoverEventosHierarquiasSemFaseamento(db::Connection& conexao, IProgressoAnalise* progresso);
  static void CorrigirGruposEventoseSocial(db::Connection& conexao, IProgressoAnalise* progresso);
  static void CorrigirStatusRegistrosProcessados(db::Connection& conexao, IProgressoAnalise* progresso);
  static void CorrigirMunicipioEnderecoColaborador(db::Connection& conexao, IProgressoAnalise* progresso);
};

}  // namespace kelpo::core
