// Corrections of payroll events, their bases and the payroll-linked records
// of older databases (TCorrecoesEventos*.cpp). Each method is a step of the
// structure update, logged under the name the schedule gives it.
#pragma once

#include <QString>
#include <functional>

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

class IProgressoAnalise;

// Recomputes the paid-leave entitlements of the active employees whose
// payment group controls paid leave. Installed by the paid-leave module.
struct TLicencaRemuneradaAtualizacao {
  std::function<void(db::Connection& conexao)> atualizar;
};

class TCorrecoesEventos {
 public:
  TCorrecoesEventos() = delete;

  // Natures, FGTS events and bases of payroll events.
  static void atualizarTabelaRubricas(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajusteFGMU_FGMC_FGRI(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajusteNotaOrientativa13Salario(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajustarDeducaoLiquida(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajusteEventoProvisaoFerias(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajustarEventosFixo(db::Connection& conexao, IProgressoAnalise* progresso);
  static void AjustarGruposPagamentos(db::Connection& conexao, IProgressoAnalise* progresso);
  static void replicarParametroEventoContribSindicalParaSindicatos(db::Connection& conexao,
                                                                   IProgressoAnalise* progresso);
  static void ajustarDiasUltimoAnoAvisoPrevio(db::Connection& conexao, IProgressoAnalise* progresso);
  static void zerarFaturamentoCompetencia13(db::Connection& conexao, IProgressoAnalise* progresso);
  static void valorFeriasEmDobro(db::Connection& conexao, IProgressoAnalise* progresso);
  static void atualizarTelaRelacaoAnaliticaFGTS(db::Connection& conexao, IProgressoAnalise* progresso);

  // Compensation and reducer events (TCorrecoesEventosRedutores.cpp).
  static void CompensacaoAbonoFerias(db::Connection& conexao, IProgressoAnalise* progresso);
  static void CompensacaoINSSFerias(db::Connection& conexao, IProgressoAnalise* progresso);
  static void CompensacaoOutrosFerias(db::Connection& conexao, IProgressoAnalise* progresso);
  static void CompensacaoIRFerias(db::Connection& conexao, IProgressoAnalise* progresso);
  static void CompensacaoBaseAutonomoTransportador(db::Connection& conexao, IProgressoAnalise* progresso);
  static void compensarLicencaMaternidade13(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajustarRubricasRedutorasDeBase(db::Connection& conexao, IProgressoAnalise* progresso);
  static void AjustarEventosRedutoresIRPF(db::Connection& conexao, IProgressoAnalise* progresso);
  static void removerEventoRedNeRed3Duplicado(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajustarCentavosEventosDeBase(db::Connection& conexao, IProgressoAnalise* progresso);

  // Event groups, event keys and payroll-linked records
  // (TCorrecoesEventosVinculos.cpp).
  static void carregarEventosSalarioFamilia(db::Connection& conexao, IProgressoAnalise* progresso);
  static void SetEventoAvisoPrevioIndenizado(db::Connection& conexao, IProgressoAnalise* progresso);
  static void corrigeChaveEventosAcordoACT(db::Connection& conexao, IProgressoAnalise* progresso);
  static void atualizarChaveReciboFerias(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajustarEventoPensionista(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajustarBeneficios(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajustarCalculoAdto13Ferias(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajustarCodRecolhimentoSEFIP(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajustarCompetencias(db::Connection& conexao, IProgressoAnalise* progresso);
  static void corrigirEmprestimosRescisao(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajustarLicencaRemunerada(db::Connection& conexao, IProgressoAnalise* progresso);
  static void AtualizarSaldoFGTSColaboradores(db::Connection& conexao, IProgressoAnalise* progresso);
  static void AtualizarDependentesMovimentacoes(db::Connection& conexao, IProgressoAnalise* progresso);

  // Where the eSocial layer is plugged in, queues the rubric record of the event.
  static void enviarRubrica(db::Connection& conexao, const QString& evento);
  // For each hierarchy and start of validity of the event CIRF, a queued
  // validity row of `evento` where it has none.
  static void replicarValidadeCIRF(db::Connection& conexao, const QString& evento);
  // Ensures the system event of that code (one of those these steps write).
  static void garantirEvento(db::Connection& conexao, const QString& codigo);
};

}  // namespace kelpo::core
