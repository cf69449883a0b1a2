// Payroll tax corrections: the system events of the 2023 and 2024 income-tax
// and PIS rules, created where needed and written into the payroll results
// already stored, as if those processes had been calculated with the new rules.
#pragma once

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

class IProgressoAnalise;

class TCorrecoesTributos {
 public:
  TCorrecoesTributos() = delete;

  static void inserirEventoIRRFEmFolha(db::Connection& conexao, IProgressoAnalise* progresso);
  static void inserirDeducaoSimplificada(db::Connection& conexao, IProgressoAnalise* progresso);
  static void inserirRedutores65anos(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajustarRed65anosSemBaseIR(db::Connection& conexao, IProgressoAnalise* progresso);
  static void inserirSaldo65anosEliminado(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajustarBaseCalculoPisJan2024(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajustarBaseCalculoPisNaoFunc(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajustarBaseCalculoPisFev132024(db::Connection& conexao, IProgressoAnalise* progresso);
  static void inserirCompensacaoPISFerias(db::Connection& conexao, IProgressoAnalise* progresso);
};

}  // namespace kelpo::core
