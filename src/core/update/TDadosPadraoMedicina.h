// Default data and data moves of the health and safety module: steps of the
// structure update.
#pragma once

#include "core/update/CargaPadrao.h"

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

class IProgressoAnalise;

class TDadosPadraoMedicina {
 public:
  TDadosPadraoMedicina() = delete;

  // The CIPA movements of the employer's members follow the elected ones.
  static void insCodMovSuplNaoSuplEmpregador(db::Connection& conexao, IProgressoAnalise* progresso);
  static void inserirAlmoxarifadoDefault(db::Connection& conexao, IProgressoAnalise* progresso);
  // Each equipment item gets its balance in the default warehouse, once.
  static void inserirEPIxAlmoxarifado(db::Connection& conexao, IProgressoAnalise* progresso);
  static void atualizaTipoExame(db::Connection& conexao, IProgressoAnalise* progresso);
  // The staff functions, exam types and risks, each list into an empty table.
  static void inserirGCIFixo(db::Connection& conexao, IProgressoAnalise* progresso);
  // Heights typed in centimetres become metres, and the index follows.
  static void atualizarIMC(db::Connection& conexao, IProgressoAnalise* progresso);
  // The accident report's single body part and causing agent move to child
  // tables: the first half saves them before the structure changes, the
  // second half writes them back into the new tables.
  static void AtualizaPartesCorpoAtingidasPre(db::Connection& conexao, IProgressoAnalise* progresso);
  static void AtualizaRegistrosAcidente(db::Connection& conexao, IProgressoAnalise* progresso);
  static void AtualizaPartesCorpoAtingidasPos(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ajusteNT03_SST(db::Connection& conexao, IProgressoAnalise* progresso);
};

// The default lists (TDadosPadraoMedicinaDados.cpp).
namespace dadosmedicina {
const TCargaPadrao& funcoes();
const TCargaPadrao& exames();
const TCargaPadrao& riscos();
}  // namespace dadosmedicina

}  // namespace kelpo::core
