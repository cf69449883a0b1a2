// Default data of people management: steps of the structure update.
#pragma once

#include <QString>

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

  // The old questionnaire tables are emptied once.
  static void apagarRegistrosAvaliacoesDesempenho(db::Connection& conexao, IProgressoAnalise* progresso);
  static void apagarRegistrosPesqClima(db::Connection& conexao, IProgressoAnalise* progresso);
  static void inicializar_conceito_formaCalculo_avaliacao_pesquisa(db::Connection& conexao,
                                                                   IProgressoAnalise* progresso);
  // Teams from the department tree, while there is no team yet.
  static void migrarEquipes(db::Connection& conexao, IProgressoAnalise* progresso);
  static void removerEquipes_v(db::Connection& conexao, IProgressoAnalise* progresso);
  // The personal characteristics, while the table is empty.
  static void inserirGCIFixo(db::Connection& conexao, IProgressoAnalise* progresso);
  static void atualizarProtocoloPortalWeb(db::Connection& conexao, IProgressoAnalise* progresso);

  // The next team code after `anterior` for a department of `nivel`.
  static QString proximoCodigoEquipe(const QString& anterior, int nivel);
};

}  // namespace kelpo::core
