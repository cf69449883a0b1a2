// Pieces of SQL that travel with the values of their :name markers, so that
// values reach the server bound, never written into the text.
#pragma once

#include "platform/db/Params.h"

#include <QString>
#include <QStringList>

namespace kelpo::core {

enum TInClause { icIn, icNotIn };

struct TFragmentoSql {
  QString texto;
  db::Params valores;  // by name
};

// Text around a fragment keeps its values: addAnd(b) + getInWhere(...).
inline TFragmentoSql operator+(const QString& antes, TFragmentoSql fragmento) {
  fragmento.texto.prepend(antes);
  return fragmento;
}
inline TFragmentoSql operator+(TFragmentoSql fragmento, const QString& depois) {
  fragmento.texto.append(depois);
  return fragmento;
}

// The one IN-list condition: "campo = any(:nome)" ("campo <> all(:nome)" for
// NOT IN), the values bound as one array under a name that no other list
// uses. Any number of values; an empty list matches no row (every row for
// NOT IN). Text values compare with the column's type, as literals did.
TFragmentoSql condicaoEmLista(const QString& campo, TInClause inClause, const QStringList& valores);

// Adds the named values of `origem` to `destino`. A name given twice must
// carry the same value; an unnamed value is refused (a condition's values
// are bound by name).
void juntarValores(db::Params& destino, const db::Params& origem);

}  // namespace kelpo::core
