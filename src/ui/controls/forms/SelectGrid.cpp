#include "ui/controls/forms/SelectGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace kelpo::ui {

TDBSelectGrid::TDBSelectGrid(QWidget* parent) : DBGrid(parent) {
  SetTitleClickSorts(true);
  // The title of the check column ticks or clears every row; the model keeps
  // the ticks by bookmark, so a sort by another title keeps them.
  OnTitleClick = [this](int column) { titleClicked(column); };
  setEditTriggers(QAbstractItemView::NoEditTriggers);
}

bool TDBSelectGrid::CanSelect() const {
  return !SelectCondition || SelectCondition();
}

bool TDBSelectGrid::currentRowSelected() const {
  const int row = Model().CurrentRow();
  return row >= 0 && Model().IsRowSelected(row);
}

void TDBSelectGrid::notify() {
  viewport()->update();
  horizontalHeader()->viewport()->update();
  if (OnSelect) OnSelect();
}

void TDBSelectGrid::SelectRow(bool state, bool checkAll) {
  const int row = Model().CurrentRow();
  if (row < 0) return;
  Model().SetRowSelected(row, state && CanSelect());
  if (!state)
    fAllSelected = false;
  else if (checkAll)
    CheckIfAllSelected();
}

void TDBSelectGrid::CheckIfAllSelected() {
  db::DataSet* ds = Model().DataSet();
  if (!ds || !ds->Active()) return;
  const db::TBookmark marca = ds->GetBookmark();
  ds->DisableControls();
  fAllSelected = true;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int row = Model().CurrentRow();
    if (!Model().IsRowSelected(row) && CanSelect()) {
      fAllSelected = false;
      break;
    }
  }
  if (ds->BookmarkValid(marca)) ds->GotoBookmark(marca);
  ds->EnableControls();
}

void TDBSelectGrid::selectUnselectAllRows(bool select) {
  db::DataSet* ds = Model().DataSet();
  if (ds && ds->Active()) {
    const db::TBookmark marca = ds->GetBookmark();
    ds->DisableControls();
    Model().SelectAllRows(false);
    if (select || OnEachRowTitleClick) {
      for (ds->First(); !ds->Eof(); ds->Next()) {
        if (select && CanSelect()) Model().SetRowSelected(Model().CurrentRow(), true);
        if (OnEachRowTitleClick) OnEachRowTitleClick(select);
      }
    }
    if (ds->BookmarkValid(marca)) ds->GotoBookmark(marca);
    ds->EnableControls();
  }
  fAllSelected = select;
  notify();
}

void TDBSelectGrid::titleClicked(int column) {
  db::DataSet* ds = Model().DataSet();
  if (column == fIndexCheck && Model().IsCheckColumn(column) && ds && ds->Active() && !ds->IsEmpty())
    selectUnselectAllRows(!fAllSelected);
}

void TDBSelectGrid::mousePressEvent(QMouseEvent* event) {
  const QModelIndex i = indexAt(event->position().toPoint());
  if (event->button() != Qt::LeftButton || !i.isValid() || !Model().DataSet()) {
    DBGrid::mousePressEvent(event);
    return;
  }
  Model().SetCurrentRow(i.row());
  if (i.column() == fIndexCheck && Model().IsCheckColumn(i.column())) {
    SelectRow(!currentRowSelected(), true);
    setFocus();
  } else {
    // A press on a data cell moves to its row and leaves the ticks alone.
    DBGrid::mousePressEvent(event);
  }
  notify();
}

void TDBSelectGrid::keyPressEvent(QKeyEvent* event) {
  const bool selecao = Model().SelectedCount() > 0;
  if (event->key() == Qt::Key_Space) {
    if (selecao) {
      SelectRow(!currentRowSelected(), true);
      notify();
    }
    event->accept();
    return;
  }
  DBGrid::keyPressEvent(event);
  if (selecao) notify();
}

}  // namespace kelpo::ui
