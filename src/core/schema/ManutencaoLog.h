// The audit trail kept by the database: the per-session table that tells the
// audit triggers who works and where, and the generator of those triggers.
#pragma once

#include "core/dictionary/Tabela.h"
#include "core/dictionary/Trigger.h"

#include <QString>
#include <memory>

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

struct TInformacoesLog {
  QString usuario;
  QString modulo;
  QString versao;
  QString formulario;
};

class TManutencaoLog {
 public:
  static inline const QString TABELA_CONFIG = QStringLiteral("kelpo_config");

  // Makes sure the session's table exists with the declared columns and
  // replaces its row by `inf`.
  static void atualizar(const TInformacoesLog& inf, db::Connection& conexao);
  // Sets the form of the session's row; never fails.
  static void atualizarFormulario(const QString& nome, db::Connection* conexao);
  // The audit trigger of a table; raises EDBStructureException when it
  // cannot be built.
  static std::unique_ptr<TTrigger> criarTriggerLog(const TTabela& tabela);
  static QString formatTriggerNome(const QString& nome) { return QStringLiteral("tr_") + nome + "_BRIUD"; }
};

}  // namespace kelpo::core
