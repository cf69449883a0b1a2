// The quick search of a grid's search box: the rows of the grid's dataset
// narrow to those in which any of the grid's columns (hidden ones included)
// matches the typed text, whatever its case. Nothing goes to the database.
#pragma once

#include "ui/pickers/PesquisaRapida.h"

namespace kelpo::db {
class DataSet;
}
namespace kelpo::widgets {
class DBGrid;
}

namespace kelpo::ui {

// Replaces the dataset's filter by the search (or by the form's filter when
// the text is empty) and gives the expression used. The companion dataset's
// grids are suspended meanwhile as well.
QString pesquisarDataSet(widgets::DBGrid* grid, const QString& texto,
                         const TOpcoesPesquisaRapida& opcoes = {}, db::DataSet* companheiro = nullptr);

// Filters `ds` by a filter text, comparing text without regard to case.
void filtrarSemCaixa(db::DataSet& ds, const QString& expressao);

}  // namespace kelpo::ui
