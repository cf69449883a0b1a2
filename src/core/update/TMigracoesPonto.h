// Time-keeping data migrations: clock-group history, periods of a clock
// group, punches tied to persons, four-character schedule codes, tolerances
// and overtime bands.
#pragma once

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

class IProgressoAnalise;

class TMigracoesPonto {
 public:
  TMigracoesPonto() = delete;

  static void GerarHistoricoGrupoBatimento(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajustarPeriodos(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajustarTabelaMovimentacoes(db::Connection& conexao, IProgressoAnalise* progresso);
  static void AjustarNovasMovimentacoes(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajustarHorariosTrabalho(db::Connection& conexao, IProgressoAnalise* progresso);
  static void definirEventoAtrasosIgualAoDeFaltas(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ImportarConfiguracoesRelogiosPonto(db::Connection& conexao, IProgressoAnalise* progresso);
  static void inserirRegistrosPeriodosPessoas(db::Connection& conexao, IProgressoAnalise* progresso);
  static void recuperarTolerancias(db::Connection& conexao, IProgressoAnalise* progresso);
  static void associarBatimentosColaborador(db::Connection& conexao, IProgressoAnalise* progresso);
  static void excluirViewExtrato(db::Connection& conexao, IProgressoAnalise* progresso);
  static void atualizaCamposRefeicoes(db::Connection& conexao, IProgressoAnalise* progresso);
  static void RemoverEscalasDuplicadas(db::Connection& conexao, IProgressoAnalise* progresso);
  static void replicarFaixaHoraExtra(db::Connection& conexao, IProgressoAnalise* progresso);
  static void atualziaCamposCodEscala(db::Connection& conexao, IProgressoAnalise* progresso);

  // Moves the calculated time and meal rows of a person to the period of the
  // person's own clock group with the same dates.
  static void alterarPeriodos(db::Connection& conexao);
};

}  // namespace kelpo::core
