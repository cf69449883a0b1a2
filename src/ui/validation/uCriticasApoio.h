// Small lookups the register validators share: a code in a pick list, a row
// of a table, a date field as the text a masked date edit shows.
#pragma once

#include "platform/db/Params.h"
#include "platform/rtl/StringList.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace kelpo::db {
class DataSet;
class Field;
}  // namespace kelpo::db

namespace kelpo::ui {

// Some entry of the list carries exactly `valor` as its code.
bool valorExiste(const QString& valor, const rtl::TStringList& lista);
bool valorExiste(const QString& valor, const std::function<void(rtl::TStringList&)>& put);

// A row of `tabela` meets `condicao` (its values bound by name); with
// `comRestricao` only rows the logged user may see count.
bool existeRegistro(const QString& tabela, const QString& condicao, const db::Params& valores,
                    bool comRestricao = true);

// The first row of `tabela` that meets `condicao`, as its columns `campos`
// (texts, trimmed); empty when no row does.
QStringList lerRegistro(const QString& tabela, const QString& campos, const QString& condicao,
                        const db::Params& valores, bool comRestricao = true);

// The row `id` of `tabela` belongs to the employer `codHierarquia` or to one
// of its heads (its code is a text prefix: "%" and "_" are plain characters).
bool registroDaHierarquia(const QString& tabela, int64_t id, const QString& codHierarquia);

// "dd/mm/yyyy" for a date, the text of a text field, empty for null.
QString textoData(const db::Field& campo);

// Visits every row from the first with the bound controls suspended, and
// returns to the row it found, also when `porLinha` throws.
void percorrer(db::DataSet& ds, const std::function<void()>& porLinha);

// The code consists only of zeros over the declared size of the column.
bool codigoSoZeros(const QString& codigo, int tamanho);

}  // namespace kelpo::ui
