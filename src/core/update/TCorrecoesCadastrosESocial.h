// Corrections of the registers that feed eSocial table events: suspension
// data of judicial processes, establishments, rubric table identifiers,
// movement codes and columns that older layouts left.
#pragma once

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

class IProgressoAnalise;

class TCorrecoesCadastrosESocial {
 public:
  TCorrecoesCadastrosESocial() = delete;

  static void GerarEstabelecimentos(db::Connection& conexao, IProgressoAnalise* progresso);
  static void InserirInfonSuspensaoExigibilidade(db::Connection& conexao, IProgressoAnalise* progresso);
  static void SetNullCargosPublicos(db::Connection& conexao, IProgressoAnalise* progresso);
  static void CorrigirEstruturaSubCadastrosESocial(db::Connection& conexao, IProgressoAnalise* progresso);
  static void CorrigirTabelaRubricasEmpregador(db::Connection& conexao, IProgressoAnalise* progresso);
  static void CorrigirTipoInscricaoEmpregador(db::Connection& conexao, IProgressoAnalise* progresso);
  static void AtualizarTabelaMovimentacoes(db::Connection& conexao, IProgressoAnalise* progresso);
  static void AjustarOrigemCadastro(db::Connection& conexao, IProgressoAnalise* progresso);
  static void RemoverDuplicidadeCadadtroEstabelecimento(db::Connection& conexao,
                                                        IProgressoAnalise* progresso);
  static void AtualizarHistoricoEstabelecimento(db::Connection& conexao, IProgressoAnalise* progresso);
};

}  // namespace kelpo::core
