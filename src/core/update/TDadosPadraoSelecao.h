// Default data of recruitment: steps of the structure update.
#pragma once

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

class IProgressoAnalise;

class TDadosPadraoSelecao {
 public:
  TDadosPadraoSelecao() = delete;

  // The five models of the selection stages and of the requesters.
  static void inserirModeloEmailProcessoEtapa(db::Connection& conexao, IProgressoAnalise* progresso);
};

}  // namespace kelpo::core
