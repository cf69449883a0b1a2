// PostgreSQL text of dictionary tables and views: names lower-cased and
// unquoted (reserved words quoted), Oracle types mapped, deterministic key and
// index names, unique indexes that ignore rows whose key columns are all null.
#pragma once

#include "core/dictionary/Tabela.h"
#include "core/dictionary/View.h"

#include <QString>
#include <QStringList>

namespace kelpo::core {

// A dictionary name as the DDL writes it.
QString nomeSql(const QString& nome);
// Name built from parts, cut with a short hash past the server's 63 characters.
QString nomeDeterministico(const QString& prefixo, const QStringList& partes);

QString tipoSql(const TCampo& campo);
// " default ..." or empty.
QString defaultSql(const TCampo& campo);
// "name type [default ...] [not null]".
QString colunaSql(const TCampo& campo);

// The sequence that fills a table's auto-increment column ("sq_" and the
// custom name or the table name cut to 27 characters); empty without one.
QString nomeSequence(const TTabela& tabela);

// Sequence, table with its primary key, comments and the filling trigger of
// the auto-increment column.
QStringList createTableSql(const TTabela& tabela);
// Foreign keys with the indexes they ask for; run once every table exists.
QStringList foreignKeySql(const TTabela& tabela);
QStringList indexSql(const TTabela& tabela);
QString indexSql(const TTabela& tabela, const TIndex& indice);

QString viewSql(const TView& view);

}  // namespace kelpo::core
