// How a dataset's filter values are kept in a saved filter set, as text
// with markers (matched in any letter case):
//  - with a value column and key columns: per row with a value, "<s>" and
//    each key value, "<sv>", the value, "<fvc>"; read back by locating the
//    keys (";" also separates keys);
//  - with a value column only: "<s>" and each row's value, in row order;
//  - without a value column: each row's fields as "<s>" name "<sv>" value,
//    rows separated by "(Novo)"; read back as new rows.
// The dataset's grids are suspended meanwhile and its current row kept.
#pragma once

#include <QString>
#include <QStringList>

namespace kelpo::db {
class DataSet;
}

namespace kelpo::ui {

QString codificarDataSet(db::DataSet& ds, const QString& chave, const QStringList& chavesValidacao);

// A positional text with fewer values than rows stops with an error after
// the rows that have values; a field the dataset lacks raises its error.
void decodificarDataSet(db::DataSet& ds, const QString& chave, const QStringList& chavesValidacao,
                        const QString& valor);

}  // namespace kelpo::ui
