#include "core/update/RegistroPassosConversoes.h"

#include "core/update/TConversoesESocialS10.h"
#include "core/update/TCorrecoesCadastrosESocial.h"
#include "core/update/TCorrecoesMovimentacoes.h"
#include "core/update/TCorrecoesProtocoloESocial.h"
#include "core/update/TCorrecoesTardias.h"
#include "core/update/TCorrecoesTributos.h"
#include "core/update/TLotacaoTributaria.h"
#include "core/update/TMigracoesBancoHoras.h"
#include "core/update/TMigracoesPonto.h"
#include "core/update/TObjetosESocialObsoletos.h"

namespace kelpo::core {

using namespace Qt::StringLiterals;

namespace {

// Safe to run again.
constexpr auto kReparo = TTipoPasso::dadosPadrao;
// Overwrites live values or users' rows: once, then marked.
constexpr auto kConversao = TTipoPasso::conversao;

}  // namespace

std::vector<TPasso> passosCorrecoesConversoes() {
  using M = TCorrecoesMovimentacoes;
  using T = TCorrecoesTardias;
  using E = TObjetosESocialObsoletos;
  using B = TMigracoesBancoHoras;
  using P = TMigracoesPonto;
  using S = TCorrecoesProtocoloESocial;
  using C = TConversoesESocialS10;
  using F = TCorrecoesTributos;
  using L = TLotacaoTributaria;
  using R = TCorrecoesCadastrosESocial;
  return {
      // Movement catalogue: the corrections reach users' own movement types.
      {u"TDadosPadraoFolha.AjustarTabelaMovimentacao"_s, kConversao, &M::AjustarTabelaMovimentacao},
      {u"TDadosPadraoFolha.ajustarMovimentacaoVales"_s, kConversao, &M::ajustarMovimentacaoVales},
      {u"TDadosPadraoFolha.ajustarMovimentacoes"_s, kConversao, &M::ajustarMovimentacoes},
      {u"TDadosPadraoFolha.ajustarMovimentacoesPerdeDecimo"_s, kConversao,
       &M::ajustarMovimentacoesPerdeDecimo},
      {u"TDadosPadraoFolha.ajustarMovQuePerdeFerias"_s, kConversao, &M::ajustarMovQuePerdeFerias},
      {u"TDadosPadraoFolha.ajustarMovimentacaoMesmaDoenca"_s, kConversao, &M::ajustarMovimentacaoMesmaDoenca},
      {u"TDadosPadraoFolha.ajustarTransferenciaEntrada"_s, kConversao, &M::ajustarTransferenciaEntrada},
      {u"TDadosPadraoFolha.ajusteCodigoMovimentoAX"_s, kConversao, &M::ajusteCodigoMovimentoAX},
      {u"TDadosPadraoFolha.ajustarInterferenciaRemuneracaoTerminoEstagio"_s, kConversao,
       &M::ajustarInterferenciaRemuneracaoTerminoEstagio},
      {u"TDadosPadraoFolha.atualizarCodigosHomologNet"_s, kConversao, &M::atualizarCodigosHomologNet},
      {u"TDadosPadraoFolha.apagarMovimentacoesNulas"_s, kReparo, &M::apagarMovimentacoesNulas},
      {u"TDadosPadraoFolha.ajustarDataMP936"_s, kReparo, &M::ajustarDataMP936},

      // Late payroll and eSocial corrections.
      {u"TDadosPadraoFolha.CorrigirEventosMatriz"_s, kReparo, &T::CorrigirEventosMatriz},
      {u"TDadosPadraoFolha.CorrigirEnvioEventoS2306"_s, kConversao, &T::CorrigirEnvioEventoS2306},
      {u"TDadosPadraoFolha.UpdateValidadeInicialEventos"_s, kConversao, &T::UpdateValidadeInicialEventos},
      {u"TDadosPadraoFolha.corrigirCodigoMunicipioExterior"_s, kReparo, &T::corrigirCodigoMunicipioExterior},
      {u"TDadosPadraoFolha.InsertMovimetacao_MP936"_s, kReparo, &T::InsertMovimetacao_MP936},
      {u"TDadosPadraoFolha.UpdateMovimetacao_MP936"_s, kConversao, &T::UpdateMovimetacao_MP936},
      {u"TDadosPadraoFolha.UpdateMovimentacaoMP1045"_s, kConversao, &T::UpdateMovimentacaoMP1045},
      {u"TDadosPadraoFolha.limparPortalColaborador"_s, kReparo, &T::limparPortalColaborador},
      {u"TDadosPadraoFolha.removerTriggersHierDeptxEstab"_s, kReparo, &T::removerTriggersHierDeptxEstab},
      {u"TDadosPadraoFolha.migracaoAbonoFamilia"_s, kConversao, &T::migracaoAbonoFamilia},
      {u"TDadosPadraoFolha.corrigirFormaIngressao"_s, kConversao, &T::corrigirFormaIngressao},
      {u"TDadosPadraoFolha.ajustarCodigoHierarquiaLotacao"_s, kConversao, &T::ajustarCodigoHierarquiaLotacao},
      {u"TDadosPadraoFolha.ajustarDadosOperacaoValidadeEventos"_s, kConversao,
       &T::ajustarDadosOperacaoValidadeEventos},
      {u"TDadosPadraoFolha.remocaoColunasEnvioCalcESocial"_s, kReparo, &T::remocaoColunasEnvioCalcESocial},

      // Obsolete eSocial objects.
      {u"TDadosPadrao_eSocial.DroparTriggersCompoundESocial"_s, kReparo, &E::DroparTriggersCompoundESocial},
      {u"TDadosPadrao_eSocial.droparTriggersLogExclusao"_s, kReparo, &E::droparTriggersLogExclusao},
      {u"TDadosPadrao_eSocial.dropTriggerAvisoPrevio"_s, kReparo, &E::dropTriggerAvisoPrevio},
      {u"TDadosPadrao_eSocial.dropTriggerPessoasEsocialCV"_s, kReparo, &E::dropTriggerPessoasEsocialCV},
      {u"TDadosPadrao_eSocial.dropTriggerEventosTabela"_s, kReparo, &E::dropTriggerEventosTabela},
      {u"TDadosPadrao_eSocial.dropPackages"_s, kReparo, &E::dropPackages},
      {u"TDadosPadrao_eSocial.droparTriggerLogeSocial"_s, kReparo, &E::droparTriggerLogeSocial},
      {u"TDadosPadrao_eSocial.ExcluirTabelasESocialExclusao"_s, kConversao,
       &E::ExcluirTabelasESocialExclusao},
      {u"TDadosPadrao_eSocial.excluirTabelasInuteisESocial"_s, kConversao, &E::excluirTabelasInuteisESocial},
      {u"TDadosPadrao_eSocial.eSocialS10_removerTriggersAdmPreliminar"_s, kReparo,
       &E::eSocialS10_removerTriggersAdmPreliminar},

      // Hour bank.
      {u"TDadosPadraoPonto.atualizarEventoEntradaBH"_s, kReparo, &B::atualizarEventoEntradaBH},
      {u"TDadosPadraoPonto.atualizarEnvioFaltasAutomatico"_s, kConversao, &B::atualizarEnvioFaltasAutomatico},
      {u"TDadosPadraoPonto.corrigirPagamentosNovos"_s, kReparo, &B::corrigirPagamentosNovos},
      {u"TDadosPadraoPonto.atualizarPagamentosAntigos"_s, kConversao, &B::atualizarPagamentosAntigos},
      {u"TDadosPadraoPonto.recompensarBancoHoras"_s, kConversao, &B::recompensarBancoHoras},
      {u"TDadosPadraoPonto.compatibilizarSaldosBancosFechados"_s, kConversao,
       &B::compatibilizarSaldosBancosFechados},

      // Time keeping.
      {u"TDadosPadraoPonto.GerarHistoricoGrupoBatimento"_s, kReparo, &P::GerarHistoricoGrupoBatimento},
      {u"TDadosPadraoPonto.ajustarPeriodos"_s, kConversao, &P::ajustarPeriodos},
      {u"TDadosPadraoPonto.ajustarTabelaMovimentacoes"_s, kConversao, &P::ajustarTabelaMovimentacoes},
      {u"TDadosPadraoPonto.AjustarNovasMovimentacoes"_s, kConversao, &P::AjustarNovasMovimentacoes},
      {u"TDadosPadraoPonto.ajustarHorariosTrabalho"_s, kReparo, &P::ajustarHorariosTrabalho},
      {u"TDadosPadraoPonto.definirEventoAtrasosIgualAoDeFaltas"_s, kConversao,
       &P::definirEventoAtrasosIgualAoDeFaltas},
      {u"TDadosPadraoPonto.ImportarConfiguracoesRelogiosPonto"_s, kConversao,
       &P::ImportarConfiguracoesRelogiosPonto},
      {u"TDadosPadraoPonto.inserirRegistrosPeriodosPessoas"_s, kReparo, &P::inserirRegistrosPeriodosPessoas},
      {u"TDadosPadraoPonto.recuperarTolerancias"_s, kReparo, &P::recuperarTolerancias},
      {u"TDadosPadraoPonto.associarBatimentosColaborador"_s, kReparo, &P::associarBatimentosColaborador},
      {u"TDadosPadraoPonto.excluirViewExtrato"_s, kReparo, &P::excluirViewExtrato},
      {u"TDadosPadraoPonto.atualizaCamposRefeicoes"_s, kConversao, &P::atualizaCamposRefeicoes},
      {u"TDadosPadraoPonto.RemoverEscalasDuplicadas"_s, kReparo, &P::RemoverEscalasDuplicadas},
      {u"TDadosPadraoPonto.replicarFaixaHoraExtra"_s, kConversao, &P::replicarFaixaHoraExtra},
      {u"TDadosPadraoPonto.atualziaCamposCodEscala"_s, kReparo, &P::atualziaCamposCodEscala},

      // eSocial protocols and statuses.
      {u"TDadosPadrao_eSocial.RecuperarRegistrosExcluidos"_s, kConversao, &S::RecuperarRegistrosExcluidos},
      {u"TDadosPadrao_eSocial.corrigirStatusEsocial"_s, kConversao, &S::corrigirStatusEsocial},
      {u"TDadosPadrao_eSocial.AtualizarStatusEsocial"_s, kReparo, &S::AtualizarStatusEsocial},
      {u"TDadosPadrao_eSocial.InsertValidadeEventos"_s, kReparo, &S::InsertValidadeEventos},
      {u"TDadosPadrao_eSocial.corrigirCampoCodigoRetorno"_s, kReparo, &S::corrigirCampoCodigoRetorno},
      {u"TDadosPadrao_eSocial.updateDataAlteracao_esocialProtocolo"_s, kReparo,
       &S::updateDataAlteracao_esocialProtocolo},
      {u"TDadosPadrao_eSocial.corrigirEventosSemDataInclusao"_s, kReparo, &S::corrigirEventosSemDataInclusao},
      {u"TDadosPadrao_eSocial.UpdateHierarquiaEstabelecimento"_s, kReparo,
       &S::UpdateHierarquiaEstabelecimento},

      // Layout S-1.0 conversions.
      {u"TDadosPadrao_eSocial.eSocialS10_corrigirCNAEPrep_pre"_s, kReparo,
       &C::eSocialS10_corrigirCNAEPrep_pre},
      {u"TDadosPadrao_eSocial.eSocialS10_corrigirCNAEPrep_pos"_s, kReparo,
       &C::eSocialS10_corrigirCNAEPrep_pos},
      {u"TDadosPadrao_eSocial.eSocialS10_atualizarTipoJornada"_s, kReparo,
       &C::eSocialS10_atualizarTipoJornada},
      {u"TDadosPadrao_eSocial.eSocialS10_atualizarIncidenciasRubricas"_s, kConversao,
       &C::eSocialS10_atualizarIncidenciasRubricas},
      {u"TDadosPadrao_eSocial.eSocialS10_migrarCamposEstatutario_pos"_s, kConversao,
       &C::eSocialS10_migrarCamposEstatutario_pos},
      {u"TDadosPadrao_eSocial.ajustarCondicaoTrabImigrante"_s, kConversao, &C::ajustarCondicaoTrabImigrante},
      {u"TDadosPadrao_eSocial.ajusteColunaCPFBenef"_s, kReparo, &C::ajusteColunaCPFBenef},
      {u"TDadosPadrao_eSocial.eSocialMigrarInfoCompleTSV"_s, kConversao, &C::eSocialMigrarInfoCompleTSV},
      {u"TDadosPadrao_eSocial.eSocial_corrigirTipoLogradouro"_s, kReparo, &C::eSocial_corrigirTipoLogradouro},
      {u"TDadosPadrao_eSocial.inserirVersao_S11_Pos"_s, kConversao, &C::inserirVersao_S11_Pos},
      {u"TDadosPadrao_eSocial.migrarBasePIS"_s, kConversao, &C::migrarBasePIS},

      // Payroll tax corrections: they rewrite stored payroll results, once.
      {u"TDadosPadraoFolha.inserirEventoIRRFEmFolha"_s, kConversao, &F::inserirEventoIRRFEmFolha},
      {u"TDadosPadraoFolha.inserirDeducaoSimplificada"_s, kConversao, &F::inserirDeducaoSimplificada},
      {u"TDadosPadraoFolha.inserirRedutores65anos"_s, kConversao, &F::inserirRedutores65anos},
      {u"TDadosPadraoFolha.ajustarRed65anosSemBaseIR"_s, kConversao, &F::ajustarRed65anosSemBaseIR},
      {u"TDadosPadraoFolha.inserirSaldo65anosEliminado"_s, kConversao, &F::inserirSaldo65anosEliminado},
      {u"TDadosPadraoFolha.ajustarBaseCalculoPisJan2024"_s, kConversao, &F::ajustarBaseCalculoPisJan2024},
      {u"TDadosPadraoFolha.ajustarBaseCalculoPisNaoFunc"_s, kConversao, &F::ajustarBaseCalculoPisNaoFunc},
      {u"TDadosPadraoFolha.ajustarBaseCalculoPisFev132024"_s, kConversao, &F::ajustarBaseCalculoPisFev132024},
      {u"TDadosPadraoFolha.inserirCompensacaoPISFerias"_s, kConversao, &F::inserirCompensacaoPISFerias},

      // Tax lotations move to their own register, once.
      {u"TDadosPadrao_eSocial.migrarS1020NovaTabelaPre"_s, kConversao, &L::migrarS1020NovaTabelaPre},
      {u"TDadosPadrao_eSocial.migrarS1020NovaTabelaPos"_s, kConversao, &L::migrarS1020NovaTabelaPos},

      // eSocial registers.
      {u"TDadosPadrao_eSocial.GerarEstabelecimentos"_s, kConversao, &R::GerarEstabelecimentos},
      {u"TDadosPadrao_eSocial.InserirInfonSuspensaoExigibilidade"_s, kConversao,
       &R::InserirInfonSuspensaoExigibilidade},
      {u"TDadosPadrao_eSocial.SetNullCargosPublicos"_s, kConversao, &R::SetNullCargosPublicos},
      {u"TDadosPadrao_eSocial.CorrigirEstruturaSubCadastrosESocial"_s, kConversao,
       &R::CorrigirEstruturaSubCadastrosESocial},
      {u"TDadosPadrao_eSocial.CorrigirTabelaRubricasEmpregador"_s, kConversao,
       &R::CorrigirTabelaRubricasEmpregador},
      {u"TDadosPadrao_eSocial.CorrigirTipoInscricaoEmpregador"_s, kReparo,
       &R::CorrigirTipoInscricaoEmpregador},
      {u"TDadosPadrao_eSocial.AtualizarTabelaMovimentacoes"_s, kReparo, &R::AtualizarTabelaMovimentacoes},
      {u"TDadosPadrao_eSocial.AjustarOrigemCadastro"_s, kConversao, &R::AjustarOrigemCadastro},
      {u"TDadosPadrao_eSocial.RemoverDuplicidadeCadadtroEstabelecimento"_s, kConversao,
       &R::RemoverDuplicidadeCadadtroEstabelecimento},
      {u"TDadosPadrao_eSocial.AtualizarHistoricoEstabelecimento"_s, kConversao,
       &R::AtualizarHistoricoEstabelecimento},
  };
}

}  // namespace kelpo::core
