// Tables the schema synchroniser cannot change while they hold data: the
// first-phase steps set their data aside or reshape them before it runs, the
// second-phase steps put the data back after it (TReconstrucoesEstrutura.cpp).
// Each method is a step of the structure update, logged under the name the
// schedule gives it.
#pragma once

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

class IProgressoAnalise;

class TReconstrucoesEstrutura {
 public:
  TReconstrucoesEstrutura() = delete;

  static void adicionarIdTabelaSalarioVariavel(db::Connection& conexao, IProgressoAnalise* progresso);
  static void criarIdNasTabelasPlanejamento(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajustarCampoDescricaoMP936(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajustarCampoCargaHorariaMP936(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajustarCampoCargaHoraria_2_MP936(db::Connection& conexao, IProgressoAnalise* progresso);
  static void UpdateItensMP936(db::Connection& conexao, IProgressoAnalise* progresso);
  static void reestruturarTabelaLogComprovantes(db::Connection& conexao, IProgressoAnalise* progresso);
  static void RemoverTriggersPessoasMovimentacoes(db::Connection& conexao, IProgressoAnalise* progresso);
  static void AtualizaTabelaProcessosJudiciaisPreUpdate(db::Connection& conexao,
                                                        IProgressoAnalise* progresso);
  static void AtualizaTabelaProcessosJudiciaisPosUpdate(db::Connection& conexao,
                                                        IProgressoAnalise* progresso);
  static void TruncarTabelaMediasSV(db::Connection& conexao, IProgressoAnalise* progresso);
  static void excluirObjetosObsoletos(db::Connection& conexao, IProgressoAnalise* progresso);
  static void dropEspelhoAfastamentos(db::Connection& conexao, IProgressoAnalise* progresso);
  static void eliminarTriggerCessao(db::Connection& conexao, IProgressoAnalise* progresso);

  // The intern columns of the workers without employment link go to side
  // tables before the synchroniser and come back after it; `copiou` tells the
  // second half that the first one set something aside in this run.
  static void ClonaTabelaPessoasSemVinculo(db::Connection& conexao, bool& copiou);
  static void CorrecaoEstruturaTabelaPessoasSemvinculo(db::Connection& conexao, bool copiou);
};

}  // namespace kelpo::core
