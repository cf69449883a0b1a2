// Default data of people management: steps of the structure update.
#pragma once

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

class IProgressoAnalise;

class TDadosPadraoGestaoPessoas {
 public:
  TDadosPadraoGestaoPessoas() = delete;

  // The password reminders of collaborators and candidates; the portal
  // settings point at a new one where they name none yet.
  static void inserirModeloEmailLembrarSenhaPadrao(db::Connection& conexao, IProgressoAnalise* progresso);
  static void inserirModeloEmailBoasVindas(db::Connection& conexao, IProgressoAnalise* progresso);
  static void inserirModeloEmailQuadroAvisos(db::Connection& conexao, IProgressoAnalise* progresso);
};

}  // namespace kelpo::core
