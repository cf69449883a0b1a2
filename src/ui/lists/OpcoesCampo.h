// A column's allowed values, read from the pick list its description names:
// one {"valor": code, "descricao": name} per entry that carries an item, in
// list order, as the web API reports a field's "opcoes".
#pragma once

#include <QJsonArray>
#include <QString>

namespace kelpo::core {
class TCampo;
}

namespace kelpo::ui {

// Empty when the column names no list or its list is not registered.
QJsonArray opcoesDoCampo(const core::TCampo& campo);
QJsonArray opcoesDaLista(const QString& nomeLista);

}  // namespace kelpo::ui
