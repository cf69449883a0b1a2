// Default data of the payroll: steps of the structure update.
#pragma once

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
  // The payroll's own system e-mail models, each only while no row carries
  // its system code.
  static void inserirModelosEmail(db::Connection& conexao);
  // Where no event carries a PIS incidence yet, it follows the social-security one.
  static void copiarIncidenciaPIS(db::Connection& conexao);
};

}  // namespace kelpo::core
