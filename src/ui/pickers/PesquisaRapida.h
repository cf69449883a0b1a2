// The quick search of the selection dialogs: the text typed beside a grid
// becomes a filter over the grid's columns, any of which may match. Text
// columns match by LIKE, numbers, booleans and dates when the text converts
// to them; a column the text does not convert to adds nothing.
#pragma once

#include "platform/rtl/Variant.h"

#include <QString>
#include <utility>
#include <vector>

namespace kelpo::ui {

// A searched column: its field name and type.
using TColunaPesquisa = std::pair<QString, rtl::Variant::Type>;

struct TOpcoesPesquisaRapida {
  // Dates written in the short date format rather than as a full date-time.
  bool dataCurta = false;
  // The screen's standing filter: kept by every alternative, and the whole
  // filter when the text is empty.
  QString filtroForm;
  // A number matches the range of its decimals: 12 -> >= 12 and <= 12.9999.
  bool faixaNumerica = false;
};

// "(nome LIKE '%12%') or (id = 12)" from the lower-cased text; empty when
// no column takes the text (or the form's filter, with the text empty).
// Quotes in the text are doubled, so the text never leaves its literal.
QString expressaoPesquisa(const std::vector<TColunaPesquisa>& colunas, const QString& texto,
                          const TOpcoesPesquisaRapida& opcoes = {});

}  // namespace kelpo::ui
