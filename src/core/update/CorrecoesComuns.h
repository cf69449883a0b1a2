// What the correction and conversion steps of older databases share: each
// statement runs only where the tables and columns it touches exist (so a step
// on a new schema, or on one without a module, ends quietly), a table's
// triggers are switched off around work inside the step's transaction, a
// statement's failure can be dropped under a savepoint, and objects are found
// by name in the catalogue of the connection's schema.
#pragma once

#include "platform/db/Connection.h"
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

// Runs `trabalho` with the table's user triggers that are on switched off, or
// only the named ones among them; one a setting keeps off stays off.
// Disabling, work and enabling share the step's transaction: a failure rolls
// the disabling back with the work. Without the table nothing runs.
void semTriggers(db::Connection& conexao, const QString& tabela, const QStringList& triggers,
                 const std::function<void()>& trabalho);
// The same over all its triggers; without the table the work runs alone.
void semTriggers(db::Connection& conexao, const QString& tabela, const std::function<void()>& trabalho);

// The trigger's name as stored, empty when the schema has none of that name
// (compared in lower case); `tabela` empty: on any table.
QString trigger(db::Connection& conexao, const QString& nome, const QString& tabela = {});

// The table's name as the catalogue spells it, quoted; empty when absent.
QString tabelaCitada(db::Connection& conexao, const QString& tabela);

// Drops the trigger of that (case-insensitive) name wherever it is in the
// schema; false when none exists.
bool removerTrigger(db::Connection& conexao, const QString& nome);

// Drops each trigger whose lower-case name matches the LIKE pattern; only on
// the given tables when the list is not empty. Returns how many were dropped.
int removerTriggersComo(db::Connection& conexao, const QString& padrao, const QStringList& tabelas = {});

// Runs `trabalho` under a savepoint; a failure is undone and swallowed.
// True when it ran through.
bool tentar(db::Connection& conexao, const std::function<void()>& trabalho);

// True when the query returns a row.
bool haLinhas(db::Connection& conexao, const QString& sql, const db::Params& valores = {});

}  // namespace kelpo::core::correcoes
