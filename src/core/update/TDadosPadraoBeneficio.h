// Default data and data moves of benefits: steps of the structure update.
// Each leaves a database without its tables alone.
#pragma once

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

class IProgressoAnalise;

class TDadosPadraoBeneficio {
 public:
  TDadosPadraoBeneficio() = delete;

  static void AtualizarQtdColaboradoresPedido(db::Connection& conexao, IProgressoAnalise* progresso);
  static void AtualizarValorMaximoBeneficio(db::Connection& conexao, IProgressoAnalise* progresso);
  static void setDependentesNulo(db::Connection& conexao, IProgressoAnalise* progresso);
  static void removeCaracterIlegalRegANS(db::Connection& conexao, IProgressoAnalise* progresso);
  static void preencherEnderecoEmpresaPedido(db::Connection& conexao, IProgressoAnalise* progresso);
  static void atualizarParcelasEConsignado(db::Connection& conexao, IProgressoAnalise* progresso);
  static void atualizarBancoEConsignado(db::Connection& conexao, IProgressoAnalise* progresso);
  static void preencherDataPagamentoPedido(db::Connection& conexao, IProgressoAnalise* progresso);
  static void removerFkUndEntregaDepto(db::Connection& conexao, IProgressoAnalise* progresso);
  // Calculated pension and health benefits of a vacation or termination run
  // get the identifier of that vacation or termination, where they have none.
  static void definirIdFeriasBenCalculado(db::Connection& conexao, IProgressoAnalise* progresso);
};

}  // namespace kelpo::core
