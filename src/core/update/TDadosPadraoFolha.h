// Default data of the payroll: steps of the structure update.
#pragma once

#include <QString>

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

class IProgressoAnalise;

class TDadosPadraoFolha {
 public:
  TDadosPadraoFolha() = delete;

  // The fixed rows every installation needs; safe on a database that holds
  // them already: each block fills an empty table or adds missing keys only.
  static void inserirGCIFixo(db::Connection& conexao, IProgressoAnalise* progresso);
  // Every payment group gets a row per event key; the first fill takes the
  // events from the group's own columns.
  static void inserirChavesGruposPagamento(db::Connection& conexao);
  // The countries that are missing, by eSocial code.
  static void gerarTabelaPaises(db::Connection& conexao, IProgressoAnalise* progresso);
  // The built-in street types, rewritten or added; addresses on the two
  // retired codes move to their replacements before those go.
  static void carregarTabelaTiposLogradouro(db::Connection& conexao, IProgressoAnalise* progresso);
  // CID additions: each code goes in when missing.
  static void AtualizarTabelaCID(db::Connection& conexao, IProgressoAnalise* progresso);
  static void AtualizarTabelaCIDCOVID19(db::Connection& conexao, IProgressoAnalise* progresso);
  static void AtualizarTabelaCIDCOVID19_Ajuste(db::Connection& conexao, IProgressoAnalise* progresso);

  // Code tables and code moves of the releases (TDadosPadraoFolhaCodigos.cpp).
  static void inserirMovimentacoes_S_1_3_NT_04_2025(db::Connection& conexao, IProgressoAnalise* progresso);
  static void definirCodSEFIPMovimentacoesRescisorias(db::Connection& conexao, IProgressoAnalise* progresso);
  static void MigracaoCodHomologNet(db::Connection& conexao, IProgressoAnalise* progresso);
  static void MigracaoIncidenciaCS(db::Connection& conexao, IProgressoAnalise* progresso);
  static void MigracaoIncidenciaFGTS(db::Connection& conexao, IProgressoAnalise* progresso);
  static void inserirValoresPadroesFormaIngressao(db::Connection& conexao, IProgressoAnalise* progresso);
  static void inserirValoresPadroesSiopeCategorias(db::Connection& conexao, IProgressoAnalise* progresso);
  static void inserirValoresPadroesBeneficio(db::Connection& conexao, IProgressoAnalise* progresso);
  static void inserirCompetenciaCSPatronal(db::Connection& conexao, IProgressoAnalise* progresso);
  static void inserirSIGLAPETROS(db::Connection& conexao, IProgressoAnalise* progresso);

  // Users, portal access and partner switches (TDadosPadraoFolhaUsuarios.cpp).
  // The built-in user the database's scheduler logs in with, "system_kelpo":
  // its password is the hash of the installation setting
  // KELPO_SENHA_USUARIO_SISTEMA ([SEGURANCA] SenhaUsuarioSistema). Without
  // the setting, or where usuarios.senha cannot hold a hash, it stays
  // inactive with no password. Without a user group it is not created.
  static void InsereUsuarioSystem(db::Connection& conexao, IProgressoAnalise* progresso);
  static void atualizarNomeUsuario(db::Connection& conexao, IProgressoAnalise* progresso);
  static void acessoAniversariantesZizizuDoduvu(db::Connection& conexao, IProgressoAnalise* progresso);
  static void inclusaoRegistrosKelpoxMEGA(db::Connection& conexao, IProgressoAnalise* progresso);
  static bool dadosJaInseridosNoRFM(db::Connection& conexao);
  static bool DadosJaInseridosNoS3(db::Connection& conexao);
  static void gravarPriorizacaoFornecedorQuenda(db::Connection& conexao, IProgressoAnalise* progresso);
  static void UpdateHierarquiaModoIntegracao(db::Connection& conexao, IProgressoAnalise* progresso);
  static void exec(db::Connection& conexao, const QString& comando);

  // The partner import triggers follow the integrations that are on; the
  // triggers that cannot be switched are shown as occurrences.
  static void TratarTriggersImportacaoMega(db::Connection& conexao, IProgressoAnalise* progresso);
  static void TratarTriggersImportacaoRFM(db::Connection& conexao, bool ativar);
  static void TratarTriggersImportacaoRFMAtivar(db::Connection& conexao, IProgressoAnalise* progresso);
  static void TratarTriggersImportacaoRFMDesativar(db::Connection& conexao, IProgressoAnalise* progresso);
  static void TratarTriggersImportacaoS3(db::Connection& conexao, bool ativar);
  static void TratarTriggersImportacaoS3Ativar(db::Connection& conexao, IProgressoAnalise* progresso);
  static void TratarTriggersImportacaoS3Desativar(db::Connection& conexao, IProgressoAnalise* progresso);

  // The partners' first loads: every row passes through the integration
  // triggers once, then the parameters record the load.
  static void inserirDadosIntegracaoNoRFM(db::Connection& conexao, IProgressoAnalise* progresso);
  static void InserirDadosIntegracaoNoS3(db::Connection& conexao, IProgressoAnalise* progresso);
  static void MigrarColaboradoresKelpoxS3(db::Connection& conexao);

  // The system's movement types that are missing, then the payroll's e-mail
  // models (MovimentacoesFixas.cpp). A present type keeps the user's values,
  // apart from two eSocial codes that older releases stored wrong.
  static void inserirMovimentacoesFixo(db::Connection& conexao);

  // Control-panel notifications written by code (PainelControle.cpp): the
  // vaccine lists under group 001, and a newer text of notification 202.
  static void inserirConsultasVencimentoVacinas(db::Connection& conexao, IProgressoAnalise* progresso);
  static void inserirGCIFixoAtualizacao(db::Connection& conexao, IProgressoAnalise* progresso);

  // The eSocial classification of the events (IncidenciasEventos.cpp).
  static void UpdateNaturezaRubricas(db::Connection& conexao, IProgressoAnalise* progresso);
  static void AtualizarRubricaseSocial(db::Connection& conexao, IProgressoAnalise* progresso);
  static void definirIncidenciaEventosHistoricos(db::Connection& conexao, IProgressoAnalise* progresso);
  static void corrigirIncIRRF(db::Connection& conexao, IProgressoAnalise* progresso);
  static void definirPadraoEventosInativos(db::Connection& conexao, IProgressoAnalise* progresso);
  static void definirPadraoEventosImprimirReciboPag(db::Connection& conexao, IProgressoAnalise* progresso);

  // Statutory tables by year (TabelasAnuais.cpp). Each writes only the
  // tables of its validity that are missing, so a table the user typed stays.
  static void InserirTabelaPrevidencia2020(db::Connection& conexao, IProgressoAnalise* progresso);
  static void InserirTabelaPrevidencia2021(db::Connection& conexao, IProgressoAnalise* progresso);
  static void InserirTabelaPrevidencia2022(db::Connection& conexao, IProgressoAnalise* progresso);
  static void InserirTabelaPrevidencia2023(db::Connection& conexao, IProgressoAnalise* progresso);
  static void InserirTabelaPrevidencia052023(db::Connection& conexao, IProgressoAnalise* progresso);
  static void InserirTabelaPrevidencia2024(db::Connection& conexao, IProgressoAnalise* progresso);
  static void InserirTabelaPrevidencia2025(db::Connection& conexao, IProgressoAnalise* progresso);
  static void InserirTabelaPrevidencia2026(db::Connection& conexao, IProgressoAnalise* progresso);
  static void inserirTabelaSalarioMinimo052023(db::Connection& conexao, IProgressoAnalise* progresso);
  static void inserirTabelaSalarioMinimo2026(db::Connection& conexao, IProgressoAnalise* progresso);
  static void inserirTabelaIRRF2023(db::Connection& conexao, IProgressoAnalise* progresso);
  static void inserirTabelaIRRF2023Ajustes(db::Connection& conexao, IProgressoAnalise* progresso);
  static void inserirTabelaIRRF2024(db::Connection& conexao, IProgressoAnalise* progresso);
  static void inserirTabelaIRRF2025(db::Connection& conexao, IProgressoAnalise* progresso);
  static void inserirOutrasEntidades(db::Connection& conexao, IProgressoAnalise* progresso);

  // The payroll's own system e-mail models, each only while no row carries
  // its system code.
  static void inserirModelosEmail(db::Connection& conexao);
  // Where no event carries a PIS incidence yet, it follows the social-security one.
  static void copiarIncidenciaPIS(db::Connection& conexao);
};

}  // namespace kelpo::core
