// Repairs of the eSocial control data: registers excluded in error come back,
// a faulty earlier update is undone, the validity table is rebuilt, register
// statuses are recomputed and missing dates filled.
#pragma once

#include <QList>

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

class IProgressoAnalise;

class TCorrecoesProtocoloESocial {
 public:
  TCorrecoesProtocoloESocial() = delete;

  static void RecuperarRegistrosExcluidos(db::Connection& conexao, IProgressoAnalise* progresso);
  static void corrigirStatusEsocial(db::Connection& conexao, IProgressoAnalise* progresso);
  static void AtualizarStatusEsocial(db::Connection& conexao, IProgressoAnalise* progresso);
  static void InsertValidadeEventos(db::Connection& conexao, IProgressoAnalise* progresso);
  static void corrigirCampoCodigoRetorno(db::Connection& conexao, IProgressoAnalise* progresso);
  static void updateDataAlteracao_esocialProtocolo(db::Connection& conexao, IProgressoAnalise* progresso);
  static void corrigirEventosSemDataInclusao(db::Connection& conexao, IProgressoAnalise* progresso);
  static void UpdateHierarquiaEstabelecimento(db::Connection& conexao, IProgressoAnalise* progresso);

  // The status of a register from the statuses of its validity rows.
  static int statusRegistro(const QList<int>& situacoes);
};

}  // namespace kelpo::core
