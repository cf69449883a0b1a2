#include "core/update/RegistroPassos.h"

#include "core/update/ExecucaoAtualizacao.h"
#include "core/update/RegistroPassosConversoes.h"
#include "core/update/RegistroPassosCorrecoes.h"
#include "core/update/TDadosPadraoBeneficio.h"
#include "core/update/TDadosPadraoCargoSalario.h"
#include "core/update/TDadosPadraoFolha.h"
#include "core/update/TDadosPadraoGestaoPessoas.h"
#include "core/update/TDadosPadraoMedicina.h"
#include "core/update/TDadosPadraoPonto.h"
#include "core/update/TDadosPadraoSelecao.h"
#include "core/update/TDadosPadraoTreinamento.h"

#include <vector>

namespace kelpo::core {

namespace {

using namespace Qt::StringLiterals;

constexpr auto kDados = TTipoPasso::dadosPadrao;
// Moves of live codes: run once, then marked.
constexpr auto kConversao = TTipoPasso::conversao;

const std::vector<TPasso>& passos() {
  static const std::vector<TPasso> lista{
      {u"TDadosPadraoFolha.inserirGCIFixo"_s, kDados, &TDadosPadraoFolha::inserirGCIFixo},
      {u"TDadosPadraoFolha.gerarTabelaPaises"_s, kDados, &TDadosPadraoFolha::gerarTabelaPaises},
      {u"TDadosPadraoFolha.carregarTabelaTiposLogradouro"_s, kDados,
       &TDadosPadraoFolha::carregarTabelaTiposLogradouro},
      {u"TDadosPadraoFolha.inserirMovimentacoes_S_1_3_NT_04_2025"_s, kDados,
       &TDadosPadraoFolha::inserirMovimentacoes_S_1_3_NT_04_2025},
      {u"TDadosPadraoFolha.definirCodSEFIPMovimentacoesRescisorias"_s, kDados,
       &TDadosPadraoFolha::definirCodSEFIPMovimentacoesRescisorias},
      {u"TDadosPadraoFolha.MigracaoCodHomologNet"_s, kConversao, &TDadosPadraoFolha::MigracaoCodHomologNet},
      {u"TDadosPadraoFolha.MigracaoIncidenciaCS"_s, kConversao, &TDadosPadraoFolha::MigracaoIncidenciaCS},
      {u"TDadosPadraoFolha.MigracaoIncidenciaFGTS"_s, kConversao, &TDadosPadraoFolha::MigracaoIncidenciaFGTS},
      {u"TDadosPadraoFolha.inserirValoresPadroesFormaIngressao"_s, kDados,
       &TDadosPadraoFolha::inserirValoresPadroesFormaIngressao},
      {u"TDadosPadraoFolha.inserirValoresPadroesSiopeCategorias"_s, kDados,
       &TDadosPadraoFolha::inserirValoresPadroesSiopeCategorias},
      {u"TDadosPadraoFolha.inserirValoresPadroesBeneficio"_s, kDados,
       &TDadosPadraoFolha::inserirValoresPadroesBeneficio},
      {u"TDadosPadraoFolha.inserirCompetenciaCSPatronal"_s, kDados,
       &TDadosPadraoFolha::inserirCompetenciaCSPatronal},
      {u"TDadosPadraoFolha.inserirSIGLAPETROS"_s, kConversao, &TDadosPadraoFolha::inserirSIGLAPETROS},
      {u"TDadosPadraoFolha.InsereUsuarioSystem"_s, kDados, &TDadosPadraoFolha::InsereUsuarioSystem},
      {u"TDadosPadraoFolha.atualizarNomeUsuario"_s, kDados, &TDadosPadraoFolha::atualizarNomeUsuario},
      {u"TDadosPadraoFolha.acessoAniversariantesZizizuDoduvu"_s, kConversao,
       &TDadosPadraoFolha::acessoAniversariantesZizizuDoduvu},
      {u"TDadosPadraoFolha.inclusaoRegistrosKelpoxMEGA"_s, kDados,
       &TDadosPadraoFolha::inclusaoRegistrosKelpoxMEGA},
      {u"TDadosPadraoFolha.gravarPriorizacaoFornecedorQuenda"_s, kConversao,
       &TDadosPadraoFolha::gravarPriorizacaoFornecedorQuenda},
      {u"TDadosPadraoFolha.UpdateHierarquiaModoIntegracao"_s, kDados,
       &TDadosPadraoFolha::UpdateHierarquiaModoIntegracao},
      {u"TDadosPadraoFolha.TratarTriggersImportacaoMega"_s, kDados,
       &TDadosPadraoFolha::TratarTriggersImportacaoMega},
      {u"TDadosPadraoFolha.TratarTriggersImportacaoRFMAtivar"_s, kDados,
       &TDadosPadraoFolha::TratarTriggersImportacaoRFMAtivar},
      {u"TDadosPadraoFolha.TratarTriggersImportacaoRFMDesativar"_s, kDados,
       &TDadosPadraoFolha::TratarTriggersImportacaoRFMDesativar},
      {u"TDadosPadraoFolha.TratarTriggersImportacaoS3Ativar"_s, kDados,
       &TDadosPadraoFolha::TratarTriggersImportacaoS3Ativar},
      {u"TDadosPadraoFolha.TratarTriggersImportacaoS3Desativar"_s, kDados,
       &TDadosPadraoFolha::TratarTriggersImportacaoS3Desativar},
      {u"TDadosPadraoFolha.inserirDadosIntegracaoNoRFM"_s, kDados,
       &TDadosPadraoFolha::inserirDadosIntegracaoNoRFM},
      {u"TDadosPadraoFolha.InserirDadosIntegracaoNoS3"_s, kDados,
       &TDadosPadraoFolha::InserirDadosIntegracaoNoS3},
      {u"TDadosPadraoFolha.AtualizarTabelaCID"_s, kDados, &TDadosPadraoFolha::AtualizarTabelaCID},
      {u"TDadosPadraoFolha.AtualizarTabelaCIDCOVID19"_s, kDados,
       &TDadosPadraoFolha::AtualizarTabelaCIDCOVID19},
      {u"TDadosPadraoFolha.AtualizarTabelaCIDCOVID19_Ajuste"_s, kDados,
       &TDadosPadraoFolha::AtualizarTabelaCIDCOVID19_Ajuste},
      {u"TDadosPadraoGestaoPessoas.inserirModeloEmailLembrarSenhaPadrao"_s, kDados,
       &TDadosPadraoGestaoPessoas::inserirModeloEmailLembrarSenhaPadrao},
      {u"TDadosPadraoGestaoPessoas.inserirModeloEmailBoasVindas"_s, kDados,
       &TDadosPadraoGestaoPessoas::inserirModeloEmailBoasVindas},
      {u"TDadosPadraoGestaoPessoas.inserirModeloEmailQuadroAvisos"_s, kDados,
       &TDadosPadraoGestaoPessoas::inserirModeloEmailQuadroAvisos},
      {u"TDadosPadraoTreinamento.inserirModeloEmailParticipantesTurma"_s, kDados,
       &TDadosPadraoTreinamento::inserirModeloEmailParticipantesTurma},
      {u"TDadosPadraoTreinamento.inserirModeloEmailListaEsperaTurma"_s, kDados,
       &TDadosPadraoTreinamento::inserirModeloEmailListaEsperaTurma},
      {u"TDadosPadraoSelecao.inserirModeloEmailProcessoEtapa"_s, kDados,
       &TDadosPadraoSelecao::inserirModeloEmailProcessoEtapa},
      {u"TDadosPadraoGestaoPessoas.apagarRegistrosAvaliacoesDesempenho"_s, kConversao,
       &TDadosPadraoGestaoPessoas::apagarRegistrosAvaliacoesDesempenho},
      {u"TDadosPadraoGestaoPessoas.apagarRegistrosPesqClima"_s, kConversao,
       &TDadosPadraoGestaoPessoas::apagarRegistrosPesqClima},
      {u"TDadosPadraoGestaoPessoas.inicializar_conceito_formaCalculo_avaliacao_pesquisa"_s, kConversao,
       &TDadosPadraoGestaoPessoas::inicializar_conceito_formaCalculo_avaliacao_pesquisa},
      {u"TDadosPadraoGestaoPessoas.migrarEquipes"_s, kConversao, &TDadosPadraoGestaoPessoas::migrarEquipes},
      {u"TDadosPadraoGestaoPessoas.removerEquipes_v"_s, kDados, &TDadosPadraoGestaoPessoas::removerEquipes_v},
      {u"TDadosPadraoGestaoPessoas.inserirGCIFixo"_s, kDados, &TDadosPadraoGestaoPessoas::inserirGCIFixo},
      {u"TDadosPadraoGestaoPessoas.atualizarProtocoloPortalWeb"_s, kConversao,
       &TDadosPadraoGestaoPessoas::atualizarProtocoloPortalWeb},
      {u"TDadosPadraoTreinamento.atualizarEstruturaPastasRelatorios"_s, kConversao,
       &TDadosPadraoTreinamento::atualizarEstruturaPastasRelatorios},
      {u"TDadosPadraoTreinamento.removerTabelaTre"_s, kDados, &TDadosPadraoTreinamento::removerTabelaTre},
      {u"TDadosPadraoCargoSalario.inserirRegras"_s, kDados, &TDadosPadraoCargoSalario::inserirRegras},
      {u"TDadosPadraoCargoSalario.inserirValidacaoTabelaCargo"_s, kDados,
       &TDadosPadraoCargoSalario::inserirValidacaoTabelaCargo},
      {u"TDadosPadraoBeneficio.AtualizarQtdColaboradoresPedido"_s, kDados,
       &TDadosPadraoBeneficio::AtualizarQtdColaboradoresPedido},
      {u"TDadosPadraoBeneficio.AtualizarValorMaximoBeneficio"_s, kConversao,
       &TDadosPadraoBeneficio::AtualizarValorMaximoBeneficio},
      {u"TDadosPadraoBeneficio.setDependentesNulo"_s, kDados, &TDadosPadraoBeneficio::setDependentesNulo},
      {u"TDadosPadraoBeneficio.removeCaracterIlegalRegANS"_s, kDados,
       &TDadosPadraoBeneficio::removeCaracterIlegalRegANS},
      {u"TDadosPadraoBeneficio.preencherEnderecoEmpresaPedido"_s, kDados,
       &TDadosPadraoBeneficio::preencherEnderecoEmpresaPedido},
      {u"TDadosPadraoBeneficio.atualizarParcelasEConsignado"_s, kConversao,
       &TDadosPadraoBeneficio::atualizarParcelasEConsignado},
      {u"TDadosPadraoBeneficio.atualizarBancoEConsignado"_s, kDados,
       &TDadosPadraoBeneficio::atualizarBancoEConsignado},
      {u"TDadosPadraoBeneficio.preencherDataPagamentoPedido"_s, kDados,
       &TDadosPadraoBeneficio::preencherDataPagamentoPedido},
      {u"TDadosPadraoBeneficio.removerFkUndEntregaDepto"_s, kDados,
       &TDadosPadraoBeneficio::removerFkUndEntregaDepto},
      {u"TDadosPadraoPonto.incluirLayoutACJEF"_s, kDados, &TDadosPadraoPonto::incluirLayoutACJEF},
      {u"TDadosPadraoPonto.incluirLayoutAFDT"_s, kDados, &TDadosPadraoPonto::incluirLayoutAFDT},
      {u"TDadosPadraoPonto.atualizarLayoutACJEF"_s, kDados, &TDadosPadraoPonto::atualizarLayoutACJEF},

      {u"TDadosPadraoBeneficio.definirIdFeriasBenCalculado"_s, kDados,
       &TDadosPadraoBeneficio::definirIdFeriasBenCalculado},
      {u"TFormAtualizaEstruturas.atualizarIndicativoProcessosJudiciais"_s, kConversao,
       &atualizarIndicativoProcessosJudiciais},
      // Statutory tables by year: each validity goes in while missing.
      {u"TDadosPadraoFolha.InserirTabelaPrevidencia2020"_s, kDados,
       &TDadosPadraoFolha::InserirTabelaPrevidencia2020},
      {u"TDadosPadraoFolha.InserirTabelaPrevidencia2021"_s, kDados,
       &TDadosPadraoFolha::InserirTabelaPrevidencia2021},
      {u"TDadosPadraoFolha.InserirTabelaPrevidencia2022"_s, kDados,
       &TDadosPadraoFolha::InserirTabelaPrevidencia2022},
      {u"TDadosPadraoFolha.InserirTabelaPrevidencia2023"_s, kDados,
       &TDadosPadraoFolha::InserirTabelaPrevidencia2023},
      {u"TDadosPadraoFolha.InserirTabelaPrevidencia052023"_s, kDados,
       &TDadosPadraoFolha::InserirTabelaPrevidencia052023},
      {u"TDadosPadraoFolha.InserirTabelaPrevidencia2024"_s, kDados,
       &TDadosPadraoFolha::InserirTabelaPrevidencia2024},
      {u"TDadosPadraoFolha.InserirTabelaPrevidencia2025"_s, kDados,
       &TDadosPadraoFolha::InserirTabelaPrevidencia2025},
      {u"TDadosPadraoFolha.InserirTabelaPrevidencia2026"_s, kDados,
       &TDadosPadraoFolha::InserirTabelaPrevidencia2026},
      {u"TDadosPadraoFolha.inserirTabelaSalarioMinimo052023"_s, kDados,
       &TDadosPadraoFolha::inserirTabelaSalarioMinimo052023},
      {u"TDadosPadraoFolha.inserirTabelaSalarioMinimo2026"_s, kDados,
       &TDadosPadraoFolha::inserirTabelaSalarioMinimo2026},
      {u"TDadosPadraoFolha.inserirTabelaIRRF2023"_s, kDados, &TDadosPadraoFolha::inserirTabelaIRRF2023},
      {u"TDadosPadraoFolha.inserirTabelaIRRF2023Ajustes"_s, kConversao,
       &TDadosPadraoFolha::inserirTabelaIRRF2023Ajustes},
      {u"TDadosPadraoFolha.inserirTabelaIRRF2024"_s, kDados, &TDadosPadraoFolha::inserirTabelaIRRF2024},
      {u"TDadosPadraoFolha.inserirTabelaIRRF2025"_s, kDados, &TDadosPadraoFolha::inserirTabelaIRRF2025},
      {u"TDadosPadraoFolha.inserirOutrasEntidades"_s, kDados, &TDadosPadraoFolha::inserirOutrasEntidades},
      // Control-panel rows, written by code: safe to run again.
      {u"TDadosPadraoFolha.inserirConsultasVencimentoVacinas"_s, kDados,
       &TDadosPadraoFolha::inserirConsultasVencimentoVacinas},
      {u"TDadosPadraoFolha.inserirGCIFixoAtualizacao"_s, kDados,
       &TDadosPadraoFolha::inserirGCIFixoAtualizacao},
      // The events' eSocial codes: each rewrites codes users may have set.
      {u"TDadosPadraoFolha.UpdateNaturezaRubricas"_s, kConversao, &TDadosPadraoFolha::UpdateNaturezaRubricas},
      {u"TDadosPadraoFolha.AtualizarRubricaseSocial"_s, kConversao,
       &TDadosPadraoFolha::AtualizarRubricaseSocial},
      {u"TDadosPadraoFolha.definirIncidenciaEventosHistoricos"_s, kConversao,
       &TDadosPadraoFolha::definirIncidenciaEventosHistoricos},
      {u"TDadosPadraoFolha.corrigirIncIRRF"_s, kConversao, &TDadosPadraoFolha::corrigirIncIRRF},
      {u"TDadosPadraoFolha.definirPadraoEventosInativos"_s, kDados,
       &TDadosPadraoFolha::definirPadraoEventosInativos},
      {u"TDadosPadraoFolha.definirPadraoEventosImprimirReciboPag"_s, kDados,
       &TDadosPadraoFolha::definirPadraoEventosImprimirReciboPag},
      // Health and safety: the lists are default data; every step that
      // rewrites or moves what users keep is a conversion.
      {u"TDadosPadraoMedicina.insCodMovSuplNaoSuplEmpregador"_s, kConversao,
       &TDadosPadraoMedicina::insCodMovSuplNaoSuplEmpregador},
      {u"TDadosPadraoMedicina.inserirAlmoxarifadoDefault"_s, kDados,
       &TDadosPadraoMedicina::inserirAlmoxarifadoDefault},
      {u"TDadosPadraoMedicina.inserirEPIxAlmoxarifado"_s, kConversao,
       &TDadosPadraoMedicina::inserirEPIxAlmoxarifado},
      {u"TDadosPadraoMedicina.atualizaTipoExame"_s, kConversao, &TDadosPadraoMedicina::atualizaTipoExame},
      {u"TDadosPadraoMedicina.inserirGCIFixo"_s, kDados, &TDadosPadraoMedicina::inserirGCIFixo},
      {u"TDadosPadraoMedicina.AtualizaPartesCorpoAtingidasPre"_s, kConversao,
       &TDadosPadraoMedicina::AtualizaPartesCorpoAtingidasPre},
      {u"TDadosPadraoMedicina.AtualizaRegistrosAcidente"_s, kConversao,
       &TDadosPadraoMedicina::AtualizaRegistrosAcidente},
      {u"TDadosPadraoMedicina.AtualizaPartesCorpoAtingidasPos"_s, kConversao,
       &TDadosPadraoMedicina::AtualizaPartesCorpoAtingidasPos},
      {u"TDadosPadraoMedicina.atualizarIMC"_s, kConversao, &TDadosPadraoMedicina::atualizarIMC},
      {u"TDadosPadraoMedicina.ajusteNT03_SST"_s, kConversao, &TDadosPadraoMedicina::ajusteNT03_SST},
  };
  return lista;
}

}  // namespace

const TPasso* passoRegistrado(const QString& nome) {
  for (const TPasso& p : passos())
    if (p.nome == nome) return &p;
  for (const TPasso& p : passosCorrecoes())
    if (p.nome == nome) return &p;
  static const std::vector<TPasso> conversoes = passosCorrecoesConversoes();
  for (const TPasso& p : conversoes)
    if (p.nome == nome) return &p;
  return nullptr;
}

}  // namespace kelpo::core
