// The switches of the partner import triggers: each trigger of the partner
// that exists in the schema is enabled or disabled; absent ones are skipped.
// Every switch shares the caller's transaction (a savepoint per trigger) and
// returns one text per trigger it could not switch.
#pragma once

#include <QStringList>

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

QStringList SetTriggersImportacaoMega(db::Connection& conexao, bool ativar);
QStringList SetTriggersImportacaoRFM(db::Connection& conexao, bool ativar);
QStringList SetTriggersImportacaoS3(db::Connection& conexao, bool ativar);

}  // namespace kelpo::core
