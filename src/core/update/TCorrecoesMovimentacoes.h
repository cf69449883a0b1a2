// Corrections of the movement catalogue and of employee movements.
#pragma once

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

class IProgressoAnalise;

class TCorrecoesMovimentacoes {
 public:
  TCorrecoesMovimentacoes() = delete;

  // Catalogue corrections: each selects its rows by a condition, users' own
  // movement types included.
  static void AjustarTabelaMovimentacao(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajustarMovimentacaoVales(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajustarMovimentacoes(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajustarMovimentacoesPerdeDecimo(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajustarMovQuePerdeFerias(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajustarMovimentacaoMesmaDoenca(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajustarTransferenciaEntrada(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajusteCodigoMovimentoAX(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajustarInterferenciaRemuneracaoTerminoEstagio(db::Connection& conexao,
                                                            IProgressoAnalise* progresso);
  static void atualizarCodigosHomologNet(db::Connection& conexao, IProgressoAnalise* progresso);

  // Movement data.
  static void apagarMovimentacoesNulas(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajustarDataMP936(db::Connection& conexao, IProgressoAnalise* progresso);
};

}  // namespace kelpo::core
