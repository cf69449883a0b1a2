// Small helpers the PostgreSQL synchroniser's files share.
#pragma once

#include "core/dictionary/Campo.h"

#include <QString>
#include <QStringList>

namespace kelpo::core::catalogo {

// The current schema, as catalogue queries restrict to it.
inline const QString kEsquema =
    QStringLiteral("(select oid from pg_namespace where nspname = current_schema())");

inline QString lower(const QString& s) {
  return s.trimmed().toLower();
}

// Lower-case column names separated by ",": how indexes and keys are matched.
inline QString chaveCampos(const TCampos& campos) {
  QStringList out;
  for (TCampo* c : campos) out << lower(c->getNome());
  return out.join(',');
}
inline QString chaveCampos(const QStringList& nomes) {
  QStringList out;
  for (const QString& n : nomes) out << lower(n);
  return out.join(',');
}

}  // namespace kelpo::core::catalogo
