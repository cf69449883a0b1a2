// Default data of time and attendance: steps of the structure update.
#pragma once

#include <QString>

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

class IProgressoAnalise;

class TDadosPadraoPonto {
 public:
  TDadosPadraoPonto() = delete;

  // Each inserts its file layout unless one of that name exists.
  static void incluirLayoutACJEF(db::Connection& conexao, IProgressoAnalise* progresso);
  static void incluirLayoutAFDT(db::Connection& conexao, IProgressoAnalise* progresso);
  // Brings the first ACJEF layout (in code order) made by an older version
  // to one manual counter over the whole file and zero-filled hour fields.
  static void atualizarLayoutACJEF(db::Connection& conexao, IProgressoAnalise* progresso);

  // The highest layout code that reads as a whole number; 0 when none does.
  static int getMaiorCodigoLayout(db::Connection& conexao);
};

}  // namespace kelpo::core
