// Queues the eSocial table event of a register row (key and table) on the
// update's connection. The eSocial side installs the sender at start-up;
// without it nothing is queued.
#pragma once

#include <QString>
#include <functional>

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

struct TEnvioRegistroTabelaESocial {
  std::function<void(db::Connection& conexao, const QString& chave, const QString& tabela)> enviar;
};

// Its errors, findings and warnings are not reported; a failure is undone
// under a savepoint and leaves the update's transaction usable.
void enfileirarRegistroESocial(db::Connection& conexao, const QString& chave, const QString& tabela);

}  // namespace kelpo::core
