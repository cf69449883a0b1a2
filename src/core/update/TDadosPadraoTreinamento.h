// Default data of training: steps of the structure update.
#pragma once

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

class IProgressoAnalise;

class TDadosPadraoTreinamento {
 public:
  TDadosPadraoTreinamento() = delete;

  static void inserirModeloEmailParticipantesTurma(db::Connection& conexao, IProgressoAnalise* progresso);
  static void inserirModeloEmailListaEsperaTurma(db::Connection& conexao, IProgressoAnalise* progresso);
  // Users' training reports outside the training folder go to the users' folder.
  static void atualizarEstruturaPastasRelatorios(db::Connection& conexao, IProgressoAnalise* progresso);
  static void removerTabelaTre(db::Connection& conexao, IProgressoAnalise* progresso);
};

}  // namespace kelpo::core
