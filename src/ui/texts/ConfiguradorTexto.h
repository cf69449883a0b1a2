// Texts the user writes once and the program fills per record: tags in
// angle brackets (<dataAtual>, <pessoas.nome>, <usuario.nome>, caller
// variables) resolved against the clock, the competence, the logged user,
// the current record of a data set or named values. Tags match ignoring
// case; a value inserted is never searched again for the same tag.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace kelpo::db {
class DataSet;
class Field;
}  // namespace kelpo::db

namespace kelpo::ui {

// The 16 system constants, in their fixed order, without brackets.
const QStringList& constantesSistema();

// Every occurrence of `tag`, in any case, replaced by `valor`.
QString substituirTag(const QString& texto, const QString& tag, const QString& valor);

// The hierarchy restriction of the logged user for the table alias: "1=1"
// without one. Empty when the alias is not a plain identifier.
QString filtroHierarquia(const QString& alias);

QString ConverteConstantes(const QString& texto);

// The constants, then the column tags of the tables (and of the tables
// their foreign keys reach, two steps deep) from the current record.
QString ConverteTexto(const db::DataSet& query, QString& texto, const QStringList& tabelas);
// The constants, then each key by its field's text, in the list's order.
QString ConverteTexto(QString& texto, const QList<QPair<QString, const db::Field*>>& listaVariaveis);

// Each variable by the value at its position; missing values are empty.
QString ConverteVariaveis(const QString& texto, const QStringList& variaveis, const QStringList& valores);

}  // namespace kelpo::ui
