// What the correction and conversion steps share: running a statement only
// on the tables it needs, switching a table's triggers off around work in the
// step's transaction, a statement whose failure is dropped, and objects found
// by name in the catalogue of the connection's schema.
#pragma once

#include "platform/db/Connection.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>

namespace kelpo::core::correcoes {

// True when every table exists in the connection's schema.
bool existem(db::Connection& conexao, std::initializer_list<const char*> tabelas);

// Runs the statement when every table exists; rows changed, 0 otherwise.
int64_t executarSe(db::Connection& conexao, std::initializer_list<const char*> tabelas, const QString& sql,
                   const db::Params& valores = {});

// Runs `trabalho` with the user triggers of the table off. The switch shares
// the step's transaction: a failure rolls the switching back together with
// the work, so no trigger stays off.
void semTriggers(db::Connection& conexao, const QString& tabela, const std::function<void()>& trabalho);

// Runs the work under a savepoint and drops its failure; false when it failed.
bool ignorandoErro(db::Connection& conexao, const std::function<void()>& trabalho);

// The table's name as the catalogue spells it, quoted; empty when absent.
QString tabelaCitada(db::Connection& conexao, const QString& tabela);

// Drops the trigger of that (case-insensitive) name wherever it is in the
// schema; false when none exists.
bool droparTrigger(db::Connection& conexao, const QString& nome);

// Drops each trigger whose lower-case name matches the LIKE pattern; only on
// the given tables when the list is not empty. Returns how many were dropped.
int droparTriggersComo(db::Connection& conexao, const QString& padrao, const QStringList& tabelas = {});

// True when the query returns a row.
bool haLinhas(db::Connection& conexao, const QString& sql, const db::Params& valores = {});

}  // namespace kelpo::core::correcoes
