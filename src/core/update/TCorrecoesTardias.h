// Late payroll and eSocial corrections of existing databases: validity dates
// sent to eSocial, the event catalogue's links, the foreign municipality, the
// contract-suspension movement, the pension-regime family allowance and the
// removal of obsolete triggers and columns.
#pragma once

#include <QString>

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

class IProgressoAnalise;

class TCorrecoesTardias {
 public:
  TCorrecoesTardias() = delete;

  static void CorrigirEventosMatriz(db::Connection& conexao, IProgressoAnalise* progresso);
  static void CorrigirEnvioEventoS2306(db::Connection& conexao, IProgressoAnalise* progresso);
  static void UpdateValidadeInicialEventos(db::Connection& conexao, IProgressoAnalise* progresso);
  static void corrigirCodigoMunicipioExterior(db::Connection& conexao, IProgressoAnalise* progresso);
  static void InsertMovimetacao_MP936(db::Connection& conexao, IProgressoAnalise* progresso);
  static void UpdateMovimetacao_MP936(db::Connection& conexao, IProgressoAnalise* progresso);
  static void UpdateMovimentacaoMP1045(db::Connection& conexao, IProgressoAnalise* progresso);
  static void limparPortalColaborador(db::Connection& conexao, IProgressoAnalise* progresso);
  static void removerTriggersHierDeptxEstab(db::Connection& conexao, IProgressoAnalise* progresso);
  static void migracaoAbonoFamilia(db::Connection& conexao, IProgressoAnalise* progresso);
  static void corrigirFormaIngressao(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajustarCodigoHierarquiaLotacao(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajustarDadosOperacaoValidadeEventos(db::Connection& conexao, IProgressoAnalise* progresso);
  static void remocaoColunasEnvioCalcESocial(db::Connection& conexao, IProgressoAnalise* progresso);

  // The key column of a source table of the validity copy; empty for any
  // other table.
  static QString GetChaveKelpo(const QString& tabela);
};

}  // namespace kelpo::core
