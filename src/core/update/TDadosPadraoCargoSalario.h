// Default data of positions and salaries: steps of the structure update.
#pragma once

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

class IProgressoAnalise;

class TDadosPadraoCargoSalario {
 public:
  TDadosPadraoCargoSalario() = delete;

  // The twelve promotion rules, rewritten by code; users' own rules stay.
  static void inserirRegras(db::Connection& conexao, IProgressoAnalise* progresso);
  // validarTabelaInCargo(fCodTabela, fCodCargo): 1 when no department of the
  // position names another salary table, else 0.
  static void inserirValidacaoTabelaCargo(db::Connection& conexao, IProgressoAnalise* progresso);
};

}  // namespace kelpo::core
