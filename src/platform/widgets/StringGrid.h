// The general grid of texts: cells addressed as (column, row) with fixed
// rows and columns at the top and left, per-cell object, colour, font,
// read-only state, comment (its hint) and alignment, merged cells, rows
// grouped by a column under collapsible headers that count them, cells
// selected apart from each other, search with wildcards, screens that draw
// cells themselves, in-place editors (text, list of choices, tick box) and
// the export of the grid to a workbook.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QStringList>
#include <QTableView>
#include <QVariant>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace kelpo::widgets {

class StringGrid;

enum class CellEditor { None, Text, Choice, Check, Custom };

// An editor a screen supplies for a column: it builds the control, puts the
// cell's text in and gives the text back when the grid takes the value.
struct CustomCellEditor {
  std::function<QWidget*(QWidget* parent)> create;
  std::function<void(QWidget* editor, const QString& text)> setText;
  std::function<QString(QWidget* editor)> text;
};

class StringGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  struct Cell {
    QString text;
    QVariant object;
    std::optional<QColor> color;
    std::optional<QColor> fontColor;
    std::optional<QFont> font;
    std::optional<Qt::Alignment> alignment;
    bool readOnly = false;
    QString comment;
    bool checked = false;
  };

  explicit StringGridModel(StringGrid* grid);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  Cell& cell(int col, int row);
  const Cell* cellAt(int col, int row) const;
  void resize(int cols, int rows);
  void insertRowAt(int row);
  void removeRowAt(int row);
  void changed(int col, int row);

 private:
  StringGrid* grid_;
  int cols_ = 0;
  std::vector<std::vector<Cell>> rows_;
};

class StringGrid : public QTableView {
  Q_OBJECT

 public:
  explicit StringGrid(QWidget* parent = nullptr);

  int ColCount() const;
  int RowCount() const;
  void SetColCount(int n);
  void SetRowCount(int n);
  int FixedRows() const { return fixedRows_; }
  int FixedCols() const { return fixedCols_; }
  void SetFixedRows(int n);
  void SetFixedCols(int n);
  void InsertRow(int row);
  void RemoveRow(int row);
  void Clear();  // every cell emptied, sizes kept

  QString Cells(int col, int row) const;
  void SetCells(int col, int row, const QString& text);
  QStringList Rows(int row) const;
  void SetRow(int row, const QStringList& texts);
  QVariant Objects(int col, int row) const;
  void SetObjects(int col, int row, const QVariant& object);
  QColor Colors(int col, int row) const;  // the colour shown, fixed cells included
  void SetColors(int col, int row, const QColor& color);
  void SetFontColors(int col, int row, const QColor& color);
  QFont Fonts(int col, int row) const;
  void SetFonts(int col, int row, const QFont& font);
  void SetAlignment(int col, int row, Qt::Alignment alignment);
  bool ReadOnly(int col, int row) const;
  void SetReadOnly(int col, int row, bool readOnly);
  QString Comments(int col, int row) const;
  void SetComments(int col, int row, const QString& comment);  // shown as the cell's hint

  // Merged cells: the top-left cell covers the others.
  void MergeCells(int col, int row, int cols, int rows);
  void SplitCells(int col, int row);
  bool IsMerged(int col, int row) const;

  // In-place editing, column by column; the grid edits only when Editing is on.
  void SetEditing(bool on) { editing_ = on; }
  bool Editing() const { return editing_; }
  void SetColumnEditor(int col, CellEditor editor, const QStringList& choices = {});
  CellEditor ColumnEditor(int col) const;
  QStringList ColumnChoices(int col) const;
  // The column edits with `editor` (its kind becomes Custom).
  void SetCustomEditor(int col, CustomCellEditor editor);
  const CustomCellEditor* ColumnCustomEditor(int col) const;
  bool Checked(int col, int row) const;
  void SetChecked(int col, int row, bool checked);
  std::function<bool(int col, int row)> OnCanEdit;  // false keeps the cell as it is
  std::function<void(int col, int row)> OnCellChanged;

  // The screen's own drawing of a cell; true: drawn, the default drawing is skipped.
  std::function<bool(QPainter& painter, const QRect& rect, int col, int row)> OnDrawCell;

  // Groups the data rows by the text of `col`: each value gets a header row
  // "value (n)" above its rows, which it collapses and expands. The column
  // itself is hidden while grouped.
  void Group(int col);
  void UnGroup();
  bool Grouped() const { return groupColumn_ >= 0; }
  bool IsGroupHeader(int row) const;
  void ContractGroup(int headerRow);
  void ExpandGroup(int headerRow);
  bool GroupExpanded(int headerRow) const;

  // Cells selected, also apart from each other (Ctrl + click).
  std::vector<std::pair<int, int>> SelectedCells() const;  // (col, row), in row then column order

  // The first cell after (col, row), row by row, whose text matches the
  // pattern (* and ? wildcards, case ignored); {-1, -1} when none.
  std::pair<int, int> Find(const QString& pattern, int fromCol = -1, int fromRow = 0) const;

  // Writes the grid to a workbook (every row, fixed rows as the header,
  // group headers included); rtl::Exception when it cannot.
  void SaveToXlsx(const QString& path, const QString& sheetName) const;

  StringGridModel& Model() const { return *model_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  friend class StringGridModel;
  void applyFixed();
  void applyGroups();
  struct GroupInfo {
    int headerRow;
    int count;
    bool expanded = true;
  };
  const GroupInfo* groupOf(int headerRow) const;

  StringGridModel* model_;
  int fixedRows_ = 1;
  int fixedCols_ = 1;
  bool editing_ = false;
  int groupColumn_ = -1;
  std::vector<GroupInfo> groups_;
  std::vector<CellEditor> editors_;
  std::vector<QStringList> choices_;
  std::map<int, CustomCellEditor> customEditors_;
};

}  // namespace kelpo::widgets
