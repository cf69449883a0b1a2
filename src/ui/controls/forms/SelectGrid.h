// The grid for choosing several records at once: a check column (a column
// without field) ticks rows, its title ticks or clears them all, a condition
// of the screen refuses rows, and a click elsewhere in the grid never loses
// the ticks. The ticks are the model's selected bookmarks.
#pragma once

#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"

#include <functional>

namespace kelpo::ui {

class TDBSelectGrid : public widgets::DBGrid {
  Q_OBJECT

 public:
  explicit TDBSelectGrid(QWidget* parent = nullptr);

  void setColumnCheck(int index) { fIndexCheck = index; }
  int columnCheck() const { return fIndexCheck; }

  // Evaluated with the dataset on the row in question; none: every row may be ticked.
  std::function<bool()> SelectCondition;
  std::function<void()> OnSelect;
  // Called once per row, with the dataset on it, when all rows are ticked or cleared.
  std::function<void(bool select)> OnEachRowTitleClick;
  std::function<bool(int col, int row)> OnCanEdit;

  // Ticks (when the condition allows) or clears the current row.
  void SelectRow(bool state, bool checkAll);
  void selectUnselectAllRows(bool select);
  bool AllSelected() const { return fAllSelected; }
  bool currentRowSelected() const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool CanSelect() const;
  void CheckIfAllSelected();
  void titleClicked(int column);
  void notify();

  int fIndexCheck = 0;
  bool fAllSelected = false;
};

}  // namespace kelpo::ui
