// Brings acessos_rotinas in line with the access catalogues of the active
// modules: a row per access point and operation. Missing rows are added and a
// changed point description is rewritten; the operation's description of a
// stored row is kept, and nothing is ever deleted.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

class IProgressoAnalise;

struct TOperacaoAcesso {
  QString nome;       // the operation's code: INC, EXC, ACE ...
  QString descricao;  // stored as `acao`
};

struct TPontoAcessoCatalogo {
  QString nome;
  QString descricao;
  std::vector<TOperacaoAcesso> operacoes;
};

// The access catalogues the program declares, one per module; the shell
// installs it at start-up. Null for a module without a catalogue.
struct TCatalogosAcesso {
  std::function<const std::vector<TPontoAcessoCatalogo>*(const QString& modulo)> catalogo;
};

class TSincronizacaoAcesso {
 public:
  TSincronizacaoAcesso(db::Connection& conexao, QStringList modulosAtivos);

  // Returns the rows written (added or rewritten). Without catalogues
  // installed there is nothing to compare with: -1.
  int SetAcessos(IProgressoAnalise* progresso = nullptr);

 private:
  db::Connection& conexao_;
  QStringList fModulosAtivos;
};

}  // namespace kelpo::core
