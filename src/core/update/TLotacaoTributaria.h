// The move of the tax lotations from the departments register to their own
// register: before the synchroniser the old triggers go and the sender job
// stops; after it the lotations, their processes, protocol keys, snapshots,
// establishments, persons and SEFIP takers are carried over.
#pragma once

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

class IProgressoAnalise;

class TLotacaoTributaria {
 public:
  TLotacaoTributaria() = delete;

  static void migrarS1020NovaTabelaPre(db::Connection& conexao, IProgressoAnalise* progresso);
  static void migrarS1020NovaTabelaPos(db::Connection& conexao, IProgressoAnalise* progresso);

  // True once the event catalogue feeds S-1020 from the lotation register.
  static bool migrada(db::Connection& conexao);
  // Switches the eSocial sender job; nothing when the scheduler is absent.
  static void alternarJobEnvio(db::Connection& conexao, bool ativo);
};

}  // namespace kelpo::core
