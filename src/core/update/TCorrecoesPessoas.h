// Corrections of people's records, their eSocial data and the public-sector
// fields of older databases (TCorrecoesPessoas*.cpp). Each method is a step
// of the structure update, logged under the name the schedule gives it.
#pragma once

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

class IProgressoAnalise;

class TCorrecoesPessoas {
 public:
  TCorrecoesPessoas() = delete;

  // eSocial data of the payroll.
  static void ajustarTabelaEventosESocialCompetencias(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajustarTabelaEventosESocialPessoas(db::Connection& conexao, IProgressoAnalise* progresso);
  static void remocaoTriggersBriudESocial(db::Connection& conexao, IProgressoAnalise* progresso);
  static void RetificarColaboradoresAfastados(db::Connection& conexao, IProgressoAnalise* progresso);
  static void atualizarDadosESocialColaborador(db::Connection& conexao, IProgressoAnalise* progresso);

  // Public-body personnel and audit-court fields (TCorrecoesPessoasPublico.cpp).
  static void atualizarAtoPessoal(db::Connection& conexao, IProgressoAnalise* progresso);
  static void atualizarChaveSagres(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajustarServidores(db::Connection& conexao, IProgressoAnalise* progresso);
  static void atualizarTipoVinculoSAGRES(db::Connection& conexao, IProgressoAnalise* progresso);
  static void atualizarNovosCamposSagres(db::Connection& conexao, IProgressoAnalise* progresso);
  static void AtualizarTipoRegimeTrabalho(db::Connection& conexao, IProgressoAnalise* progresso);
  static void AtualizarDadosHistoricosSIPREV(db::Connection& conexao, IProgressoAnalise* progresso);

  // Registers of people (TCorrecoesPessoasCadastro.cpp).
  static void AdequacaoCadastro(db::Connection& conexao, IProgressoAnalise* progresso);
  static void CorrigirDadosCadastraisPessoaseSocial(db::Connection& conexao, IProgressoAnalise* progresso);
  static void UpdateCategoriaEsocial(db::Connection& conexao, IProgressoAnalise* progresso);
  static void UpdateCategoriaEsocialEstagiarios(db::Connection& conexao, IProgressoAnalise* progresso);
  static void UpdateDataAlteracaoCadastro(db::Connection& conexao, IProgressoAnalise* progresso);
  static void UpdateDataAlteracaoContrato(db::Connection& conexao, IProgressoAnalise* progresso);
  static void UpdateDataInicioAutonomo(db::Connection& conexao, IProgressoAnalise* progresso);
  static void corrigirDataAlteracaoPessoas(db::Connection& conexao, IProgressoAnalise* progresso);
  static void preencherTipoRegimePrevHistorico(db::Connection& conexao, IProgressoAnalise* progresso);
  static void atualizarEscolaridadeESocial(db::Connection& conexao, IProgressoAnalise* progresso);
};

}  // namespace kelpo::core
