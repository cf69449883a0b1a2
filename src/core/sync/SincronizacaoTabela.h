// One table brought to the database outside a full run, with the declared
// views that read it dropped before and created again after, so that a
// changed column neither blocks on them nor stays out of them.
#pragma once

#include <QString>
#include <QStringList>

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

class TDatabase;

// Runs on `conexao`, inside the caller's transaction when one is open; the
// synchroniser's warnings. Throws when the table cannot be brought.
QStringList sincronizarTabela(db::Connection& conexao, const TDatabase& dicionario, const QString& tabela);

}  // namespace kelpo::core
