// What the correction steps of older databases share: each statement runs
// only where the tables and columns it touches exist, so a step on a new
// schema, or on one without a module, ends quietly.
#pragma once

#include "platform/db/Params.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace kelpo::db {
class Connection;
}

namespace kelpo::core::correcoes {

// True when each "tabela" or "tabela.coluna" exists in the connection's schema.
bool existem(db::Connection& conexao, const QStringList& objetos);

// Runs the statement when every object it names exists; the rows affected,
// 0 when it did not run.
int64_t executarSe(db::Connection& conexao, const QStringList& objetos, const QString& sql,
                   const db::Params& params = {});

// Runs `trabalho` with the user triggers of `tabela` off, or only the named
// ones (those that exist). Disabling, work and enabling share the step's
// transaction: a failure rolls the disabling back with the work.
void semTriggers(db::Connection& conexao, const QString& tabela, const QStringList& triggers,
                 const std::function<void()>& trabalho);

// The trigger's name as stored, empty when the schema has none of that name
// (compared in lower case); `tabela` empty: on any table.
QString trigger(db::Connection& conexao, const QString& nome, const QString& tabela = {});

// Drops the trigger when it exists.
void removerTrigger(db::Connection& conexao, const QString& nome);

// Runs `trabalho` under a savepoint; a failure is undone and swallowed.
// True when it ran through.
bool tentar(db::Connection& conexao, const std::function<void()>& trabalho);

}  // namespace kelpo::core::correcoes
