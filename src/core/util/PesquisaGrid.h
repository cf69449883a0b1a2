// The incremental search of a list: a text typed by the user narrows a
// dataset to the rows in which any of the given fields matches it, each field
// reading the text by its type (a date, a yes/no, an amount, a piece of text).
// The user's text never becomes filter syntax: the rows are chosen by a
// predicate, and the equivalent filter text is only described, for logs and
// for the screens that show it. The fixed filter of the screen is a program
// text and stays a filter expression.
#pragma once

#include "platform/db/DataSet.h"

#include <QString>
#include <QStringList>

namespace kelpo::core {

// How an amount matches: exactly (the general search) or over the range the
// typed digits cover, "12" from 12 to 12.9999 (the list screens).
enum class TModoNumericoPesquisa { Igual, Faixa };

struct TFiltroPesquisa {
  QString texto;                           // "(nome LIKE '%12%') or (...)"; empty: no group was made
  db::DataSet::FilterPredicate predicado;  // null when no group was made
};

// Builds the search of `digitado` over `campos` of `dataSet` (open, so that
// the fields are known). Names the dataset lacks, aggregates and calculated
// fields are skipped, as is every field the text cannot be read as.
TFiltroPesquisa montarFiltroPesquisa(const QString& digitado, const db::DataSet& dataSet,
                                     const QStringList& campos, const QString& filtroExtra,
                                     TModoNumericoPesquisa modo);

// Narrows the dataset to the rows of the search and of `filtroExtra`; an
// empty search leaves `filtroExtra` alone (or no filter). Controls are
// disabled meanwhile. Returns what was built.
TFiltroPesquisa aplicarPesquisa(db::DataSet& dataSet, const QString& digitado, const QStringList& campos,
                                const QString& filtroExtra, TModoNumericoPesquisa modo);

// The general search of a search edit's text over some fields.
inline TFiltroPesquisa keyUpPesquisa(const QString& digitado, const QStringList& campos, db::DataSet* dataSet,
                                     const QString& filtroExtra = {}) {
  if (!dataSet) return {};
  return aplicarPesquisa(*dataSet, digitado, campos, filtroExtra, TModoNumericoPesquisa::Igual);
}

}  // namespace kelpo::core
