// Corrections of terminations, movements and lengths of service of older
// databases (TCorrecoesRescisao.cpp). Each method is a step of the structure
// update, logged under the name the schedule gives it.
#pragma once

#include <QString>
#include <functional>

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

class IProgressoAnalise;

// The built-in default text of the employer's dismissal letter with worked
// notice. Installed by the terminations module; without it the stored text
// is left alone.
struct TTextoDemissaoEmpregadorTrabalhado {
  std::function<QString()> texto;
};

class TCorrecoesRescisao {
 public:
  TCorrecoesRescisao() = delete;

  static void ajustarDataPagamentoRescisao(db::Connection& conexao, IProgressoAnalise* progresso);
  static void AtualizarAvisoPrevioDispensa(db::Connection& conexao, IProgressoAnalise* progresso);
  static void AtualizarCampoCausaRescisao(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajustarDataRescisaoVazia(db::Connection& conexao, IProgressoAnalise* progresso);
  static void AjustarTextoDemissaoEmpregadorTra(db::Connection& conexao, IProgressoAnalise* progresso);

  static void CorrigirTempoServicoColaboradores(db::Connection& conexao, IProgressoAnalise* progresso);
  static void atualizarDataRescisaoColaboradores(db::Connection& conexao, IProgressoAnalise* progresso);
  static void definirIdMovimentacaoOrigem(db::Connection& conexao, IProgressoAnalise* progresso);
  static void atualizarMovimentacaoESocial(db::Connection& conexao, IProgressoAnalise* progresso);
  static void movimentacoesImpRegistroEmpregados(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajustarCaracterizacaoSuspensao(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajustarCodHomolognetRescisao(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajustarCodigoSaqueReformaTrabalhista(db::Connection& conexao, IProgressoAnalise* progresso);
  static void preencherDataMolestiaGrave(db::Connection& conexao, IProgressoAnalise* progresso);
};

}  // namespace kelpo::core
