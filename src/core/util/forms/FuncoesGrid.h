// Helpers of the screens' grids: the search of a data grid by a typed text
// over its columns, and the columns of a string grid named one by one.
#pragma once

#include "core/util/PesquisaGrid.h"

#include <QString>
#include <functional>

class QLineEdit;

namespace kelpo::widgets {
class DBGrid;
class StringGrid;
}  // namespace kelpo::widgets

namespace kelpo::core {

// Narrows the grid's dataset to the rows in which any column (aggregates
// and calculated fields aside) matches `texto`, each read by its field's
// type, together with the fixed condition `getfiltro`; an empty text leaves
// the fixed condition alone. Nothing happens to a grid without a dataset.
// Answers what was built.
TFiltroPesquisa LocalizarTextoGrid(widgets::DBGrid* grid, const QString& texto, const QString& getfiltro);
// The same with the text of a search edit, from its key handler; the fixed
// condition comes from `getFiltro` when given.
TFiltroPesquisa pesquisaGrid(widgets::DBGrid* grid, QLineEdit* Sender,
                             const std::function<QString()>& getFiltro = {});

// Names the grid's last column `nomeColuna` (its header cell) with the width
// `tamanhoColuna`, then adds a column, so that the grid always ends with one
// column not named yet. Answers the index of the column named.
int IncluirColuna(widgets::StringGrid* grid, const QString& nomeColuna, int tamanhoColuna);
inline int IncluirCol(widgets::StringGrid* grid, const QString& nomeColuna, int tamanhoColuna) {
  return IncluirColuna(grid, nomeColuna, tamanhoColuna);
}
inline void IncluirColuna(widgets::StringGrid* grid, int& varColuna, const QString& nomeColuna,
                          int tamanhoColuna) {
  varColuna = IncluirColuna(grid, nomeColuna, tamanhoColuna);
}

}  // namespace kelpo::core
