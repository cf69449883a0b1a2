// The eSocial status column of a list: the picture of a record's status and
// the hint of the status cell under the mouse.
#pragma once

#include <QPixmap>

namespace kelpo::widgets {
class DBGrid;
}

namespace kelpo::ui::esocial {

// The picture to draw in a status cell (the fourteen pictures are copied
// once and belong to the program); a null picture for a code without one.
// `dif` asks for the contribution-difference variant of 15 and 16.
const QPixmap& GetIconGrid(int status, bool dif);

// For a grid's mouse moves: `x` and `y` are the grid's coordinates and
// `coluna` the grid column of the status. Over that column's cells the grid's
// hint becomes the record's status hint, elsewhere it is empty; moving inside
// one cell keeps the hint. Grids without an esocial_status field are left
// alone.
void ShowIconHint(widgets::DBGrid& grid, int x, int coluna, int y);

}  // namespace kelpo::ui::esocial
