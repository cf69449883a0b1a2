// Hour-bank migrations: entry events and exit coefficients, payment dates,
// automatic sending of lateness, recompensation and the settlement of the
// balances left open in closed banks.
#pragma once

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

class IProgressoAnalise;

class TMigracoesBancoHoras {
 public:
  TMigracoesBancoHoras() = delete;

  static void atualizarEventoEntradaBH(db::Connection& conexao, IProgressoAnalise* progresso);
  static void atualizarEnvioFaltasAutomatico(db::Connection& conexao, IProgressoAnalise* progresso);
  static void corrigirPagamentosNovos(db::Connection& conexao, IProgressoAnalise* progresso);
  static void atualizarPagamentosAntigos(db::Connection& conexao, IProgressoAnalise* progresso);
  static void recompensarBancoHoras(db::Connection& conexao, IProgressoAnalise* progresso);
  static void compatibilizarSaldosBancosFechados(db::Connection& conexao, IProgressoAnalise* progresso);

  // The package procedure of that name: payments recorded before the paying
  // process was kept.
  static void ajustarPagamentosAntigos(db::Connection& conexao);
  // Compensates every (person, bank) that has movements.
  static void doRecompensarBH(db::Connection& conexao);
  // Settles the open balance of every person in every closed bank; returns
  // the settlements written.
  static int doCompatibilizarSaldosBancosFechados(db::Connection& conexao);
};

}  // namespace kelpo::core
