// Removal of eSocial database objects that retired layouts and mechanisms
// left: triggers, packages and staging tables, found by name in the catalogue
// of the connection's schema. A missing object is not an error.
#pragma once

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

class IProgressoAnalise;

class TObjetosESocialObsoletos {
 public:
  TObjetosESocialObsoletos() = delete;

  static void DroparTriggersCompoundESocial(db::Connection& conexao, IProgressoAnalise* progresso);
  static void droparTriggersLogExclusao(db::Connection& conexao, IProgressoAnalise* progresso);
  static void dropTriggerAvisoPrevio(db::Connection& conexao, IProgressoAnalise* progresso);
  static void dropTriggerPessoasEsocialCV(db::Connection& conexao, IProgressoAnalise* progresso);
  static void dropTriggerEventosTabela(db::Connection& conexao, IProgressoAnalise* progresso);
  static void dropPackages(db::Connection& conexao, IProgressoAnalise* progresso);
  static void droparTriggerLogeSocial(db::Connection& conexao, IProgressoAnalise* progresso);
  static void ExcluirTabelasESocialExclusao(db::Connection& conexao, IProgressoAnalise* progresso);
  static void excluirTabelasInuteisESocial(db::Connection& conexao, IProgressoAnalise* progresso);
  static void eSocialS10_removerTriggersAdmPreliminar(db::Connection& conexao, IProgressoAnalise* progresso);
};

}  // namespace kelpo::core
