#include "platform/widgets/StringGrid.h"

#include "platform/files/XlsxWorkbook.h"

#include <QComboBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <algorithm>
#include <map>

namespace kelpo::widgets {

namespace {

const QColor kCorFixa(0xF0, 0xF0, 0xF0);
constexpr int kPapelCabecalhoGrupo = Qt::UserRole + 1;

class Delegate : public QStyledItemDelegate {
 public:
  explicit Delegate(StringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (grid_->OnDrawCell) {
      painter->save();
      const bool feito = grid_->OnDrawCell(*painter, option.rect, index.column(), index.row());
      painter->restore();
      if (feito) return;
    }
    QStyledItemDelegate::paint(painter, option, index);
  }

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    if (const CustomCellEditor* custom = grid_->ColumnCustomEditor(index.column()))
      return custom->create ? custom->create(parent) : nullptr;
    if (grid_->ColumnEditor(index.column()) == CellEditor::Choice) {
      auto* combo = new QComboBox(parent);
      combo->addItems(grid_->ColumnChoices(index.column()));
      return combo;
    }
    return QStyledItemDelegate::createEditor(parent, option, index);
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    if (const CustomCellEditor* custom = grid_->ColumnCustomEditor(index.column())) {
      if (custom->setText) custom->setText(editor, index.data(Qt::EditRole).toString());
      return;
    }
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
      combo->setCurrentText(index.data(Qt::EditRole).toString());
      return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    if (const CustomCellEditor* custom = grid_->ColumnCustomEditor(index.column())) {
      if (custom->text) model->setData(index, custom->text(editor), Qt::EditRole);
      return;
    }
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
      model->setData(index, combo->currentText(), Qt::EditRole);
      return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
  }

 private:
  StringGrid* grid_;
};

}  // namespace

// ---- model -----------------------------------------------------------------

StringGridModel::StringGridModel(StringGrid* grid) : QAbstractTableModel(grid), grid_(grid) {}

int StringGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(rows_.size());
}

int StringGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : cols_;
}

StringGridModel::Cell& StringGridModel::cell(int col, int row) {
  if (col < 0 || row < 0) throw std::out_of_range("cell");
  if (col >= cols_ || row >= int(rows_.size()))
    resize(std::max(cols_, col + 1), std::max(int(rows_.size()), row + 1));
  return rows_[size_t(row)][size_t(col)];
}

const StringGridModel::Cell* StringGridModel::cellAt(int col, int row) const {
  if (col < 0 || row < 0 || col >= cols_ || row >= int(rows_.size())) return nullptr;
  return &rows_[size_t(row)][size_t(col)];
}

void StringGridModel::resize(int cols, int rows) {
  beginResetModel();
  cols_ = std::max(cols, 0);
  rows_.resize(size_t(std::max(rows, 0)));
  for (auto& r : rows_) r.resize(size_t(cols_));
  endResetModel();
}

void StringGridModel::insertRowAt(int row) {
  row = std::clamp(row, 0, int(rows_.size()));
  beginInsertRows({}, row, row);
  rows_.insert(rows_.begin() + row, std::vector<Cell>(size_t(cols_)));
  endInsertRows();
}

void StringGridModel::removeRowAt(int row) {
  if (row < 0 || row >= int(rows_.size())) return;
  beginRemoveRows({}, row, row);
  rows_.erase(rows_.begin() + row);
  endRemoveRows();
}

void StringGridModel::changed(int col, int row) {
  const QModelIndex i = index(row, col);
  emit dataChanged(i, i);
}

QVariant StringGridModel::data(const QModelIndex& index, int role) const {
  const Cell* c = cellAt(index.column(), index.row());
  if (!c) return {};
  const bool fixa = index.row() < grid_->FixedRows() || index.column() < grid_->FixedCols();
  const bool check = !fixa && grid_->ColumnEditor(index.column()) == CellEditor::Check;
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return check ? QVariant() : QVariant(c->text);
    case Qt::CheckStateRole:
      return check ? QVariant(c->checked ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::BackgroundRole:
      if (c->color) return *c->color;
      return fixa || grid_->IsGroupHeader(index.row()) ? QVariant(kCorFixa) : QVariant();
    case Qt::ForegroundRole:
      return c->fontColor ? QVariant(*c->fontColor) : QVariant();
    case Qt::FontRole:
      if (c->font) return *c->font;
      if (grid_->IsGroupHeader(index.row())) {
        QFont f = grid_->font();
        f.setBold(true);
        return f;
      }
      return {};
    case Qt::ToolTipRole:
      return c->comment.isEmpty() ? QVariant() : QVariant(c->comment);
    case Qt::TextAlignmentRole:
      return c->alignment ? QVariant(int(*c->alignment)) : QVariant();
    case kPapelCabecalhoGrupo:
      return grid_->IsGroupHeader(index.row());
  }
  return {};
}

bool StringGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable))) return false;
  Cell& c = cell(index.column(), index.row());
  if (role == Qt::CheckStateRole)
    c.checked = value.toInt() == Qt::Checked;
  else if (role == Qt::EditRole)
    c.text = value.toString();
  else
    return false;
  emit dataChanged(index, index);
  if (grid_->OnCellChanged) grid_->OnCellChanged(index.column(), index.row());
  return true;
}

Qt::ItemFlags StringGridModel::flags(const QModelIndex& index) const {
  const Cell* c = cellAt(index.column(), index.row());
  if (!c) return Qt::NoItemFlags;
  if (index.row() < grid_->FixedRows() || index.column() < grid_->FixedCols() ||
      grid_->IsGroupHeader(index.row()))
    return Qt::ItemIsEnabled;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  const CellEditor editor = grid_->ColumnEditor(index.column());
  const bool pode = grid_->Editing() && !c->readOnly && editor != CellEditor::None &&
                    (!grid_->OnCanEdit || grid_->OnCanEdit(index.column(), index.row()));
  if (pode) f |= editor == CellEditor::Check ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
  return f;
}

// ---- grid ------------------------------------------------------------------

StringGrid::StringGrid(QWidget* parent) : QTableView(parent), model_(new StringGridModel(this)) {
  setModel(model_);
  setItemDelegate(new Delegate(this));
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  model_->resize(5, 5);
}

int StringGrid::ColCount() const {
  return model_->columnCount();
}
int StringGrid::RowCount() const {
  return model_->rowCount();
}
void StringGrid::SetColCount(int n) {
  model_->resize(n, RowCount());
  applyFixed();
}
void StringGrid::SetRowCount(int n) {
  model_->resize(ColCount(), n);
  applyFixed();
}

void StringGrid::SetFixedRows(int n) {
  fixedRows_ = std::max(n, 0);
  applyFixed();
}

void StringGrid::SetFixedCols(int n) {
  fixedCols_ = std::max(n, 0);
  applyFixed();
}

void StringGrid::applyFixed() {
  viewport()->update();
}

void StringGrid::InsertRow(int row) {
  model_->insertRowAt(row);
}
void StringGrid::RemoveRow(int row) {
  model_->removeRowAt(row);
}

void StringGrid::Clear() {
  const int c = ColCount(), r = RowCount();
  clearSpans();
  model_->resize(0, 0);
  model_->resize(c, r);
}

QString StringGrid::Cells(int col, int row) const {
  const auto* c = model_->cellAt(col, row);
  return c ? c->text : QString();
}

void StringGrid::SetCells(int col, int row, const QString& text) {
  model_->cell(col, row).text = text;
  model_->changed(col, row);
}

QStringList StringGrid::Rows(int row) const {
  QStringList r;
  for (int c = 0; c < ColCount(); ++c) r << Cells(c, row);
  return r;
}

void StringGrid::SetRow(int row, const QStringList& texts) {
  for (int c = 0; c < texts.size(); ++c) SetCells(c, row, texts[c]);
}

QVariant StringGrid::Objects(int col, int row) const {
  const auto* c = model_->cellAt(col, row);
  return c ? c->object : QVariant();
}

void StringGrid::SetObjects(int col, int row, const QVariant& object) {
  model_->cell(col, row).object = object;
}

QColor StringGrid::Colors(int col, int row) const {
  return model_->index(row, col).data(Qt::BackgroundRole).value<QColor>();
}

void StringGrid::SetColors(int col, int row, const QColor& color) {
  model_->cell(col, row).color = color;
  model_->changed(col, row);
}

void StringGrid::SetFontColors(int col, int row, const QColor& color) {
  model_->cell(col, row).fontColor = color;
  model_->changed(col, row);
}

QFont StringGrid::Fonts(int col, int row) const {
  const QVariant f = model_->index(row, col).data(Qt::FontRole);
  return f.isValid() ? f.value<QFont>() : font();
}

void StringGrid::SetFonts(int col, int row, const QFont& f) {
  model_->cell(col, row).font = f;
  model_->changed(col, row);
}

void StringGrid::SetAlignment(int col, int row, Qt::Alignment alignment) {
  model_->cell(col, row).alignment = alignment;
  model_->changed(col, row);
}

bool StringGrid::ReadOnly(int col, int row) const {
  const auto* c = model_->cellAt(col, row);
  return c && c->readOnly;
}

void StringGrid::SetReadOnly(int col, int row, bool readOnly) {
  model_->cell(col, row).readOnly = readOnly;
}

QString StringGrid::Comments(int col, int row) const {
  const auto* c = model_->cellAt(col, row);
  return c ? c->comment : QString();
}

void StringGrid::SetComments(int col, int row, const QString& comment) {
  model_->cell(col, row).comment = comment;
}

void StringGrid::MergeCells(int col, int row, int cols, int rows) {
  if (cols < 1 || rows < 1 || (cols == 1 && rows == 1)) return;
  setSpan(row, col, rows, cols);
}

void StringGrid::SplitCells(int col, int row) {
  setSpan(row, col, 1, 1);
}

bool StringGrid::IsMerged(int col, int row) const {
  return rowSpan(row, col) > 1 || columnSpan(row, col) > 1;
}

void StringGrid::SetColumnEditor(int col, CellEditor editor, const QStringList& choices) {
  if (col < 0) return;
  if (col >= int(editors_.size())) {
    editors_.resize(size_t(col) + 1, CellEditor::Text);
    choices_.resize(size_t(col) + 1);
  }
  editors_[size_t(col)] = editor;
  choices_[size_t(col)] = choices;
  viewport()->update();
}

void StringGrid::SetCustomEditor(int col, CustomCellEditor editor) {
  if (col < 0) return;
  SetColumnEditor(col, CellEditor::Custom);
  customEditors_[col] = std::move(editor);
}

const CustomCellEditor* StringGrid::ColumnCustomEditor(int col) const {
  if (ColumnEditor(col) != CellEditor::Custom) return nullptr;
  const auto it = customEditors_.find(col);
  return it == customEditors_.end() ? nullptr : &it->second;
}

CellEditor StringGrid::ColumnEditor(int col) const {
  return col >= 0 && col < int(editors_.size()) ? editors_[size_t(col)] : CellEditor::Text;
}

QStringList StringGrid::ColumnChoices(int col) const {
  return col >= 0 && col < int(choices_.size()) ? choices_[size_t(col)] : QStringList();
}

bool StringGrid::Checked(int col, int row) const {
  const auto* c = model_->cellAt(col, row);
  return c && c->checked;
}

void StringGrid::SetChecked(int col, int row, bool checked) {
  model_->cell(col, row).checked = checked;
  model_->changed(col, row);
}

// ---- groups ----------------------------------------------------------------

const StringGrid::GroupInfo* StringGrid::groupOf(int headerRow) const {
  for (const GroupInfo& g : groups_)
    if (g.headerRow == headerRow) return &g;
  return nullptr;
}

bool StringGrid::IsGroupHeader(int row) const {
  return groupOf(row) != nullptr;
}

void StringGrid::Group(int col) {
  if (Grouped()) UnGroup();
  if (col < 0 || col >= ColCount()) return;
  // Data rows sorted by the value, keeping their order within a value.
  std::vector<std::vector<StringGridModel::Cell>> dados;
  for (int r = fixedRows_; r < RowCount(); ++r) {
    std::vector<StringGridModel::Cell> linha;
    for (int c = 0; c < ColCount(); ++c) linha.push_back(model_->cell(c, r));
    dados.push_back(std::move(linha));
  }
  std::stable_sort(dados.begin(), dados.end(),
                   [col](const auto& a, const auto& b) { return a[size_t(col)].text < b[size_t(col)].text; });
  const int cols = ColCount();
  std::vector<std::vector<StringGridModel::Cell>> fixas;
  for (int r = 0; r < fixedRows_; ++r) {
    std::vector<StringGridModel::Cell> linha;
    for (int c = 0; c < cols; ++c) linha.push_back(model_->cell(c, r));
    fixas.push_back(std::move(linha));
  }
  clearSpans();
  groups_.clear();
  std::vector<std::vector<StringGridModel::Cell>> todas = fixas;
  for (size_t i = 0; i < dados.size();) {
    size_t j = i;
    while (j < dados.size() && dados[j][size_t(col)].text == dados[i][size_t(col)].text) ++j;
    std::vector<StringGridModel::Cell> cabecalho(static_cast<size_t>(cols));
    cabecalho[size_t(std::min(fixedCols_, cols - 1))].text =
        QStringLiteral("%1 (%2)").arg(dados[i][size_t(col)].text).arg(j - i);
    groups_.push_back({int(todas.size()), int(j - i), true});
    todas.push_back(std::move(cabecalho));
    for (size_t k = i; k < j; ++k) todas.push_back(dados[k]);
    i = j;
  }
  model_->resize(cols, int(todas.size()));
  for (int r = 0; r < int(todas.size()); ++r)
    for (int c = 0; c < cols; ++c) model_->cell(c, r) = todas[size_t(r)][size_t(c)];
  groupColumn_ = col;
  setColumnHidden(col, true);
  for (const GroupInfo& g : groups_) {
    const int inicio = std::min(fixedCols_, cols - 1);
    if (cols - inicio > 1) setSpan(g.headerRow, inicio, 1, cols - inicio);
  }
  emit model_->dataChanged(model_->index(0, 0), model_->index(RowCount() - 1, cols - 1));
}

void StringGrid::UnGroup() {
  if (!Grouped()) return;
  for (int r = 0; r < RowCount(); ++r) setRowHidden(r, false);
  clearSpans();
  for (auto it = groups_.rbegin(); it != groups_.rend(); ++it) model_->removeRowAt(it->headerRow);
  groups_.clear();
  setColumnHidden(groupColumn_, false);
  groupColumn_ = -1;
}

void StringGrid::ContractGroup(int headerRow) {
  for (GroupInfo& g : groups_)
    if (g.headerRow == headerRow) {
      g.expanded = false;
      for (int r = headerRow + 1; r <= headerRow + g.count; ++r) setRowHidden(r, true);
    }
}

void StringGrid::ExpandGroup(int headerRow) {
  for (GroupInfo& g : groups_)
    if (g.headerRow == headerRow) {
      g.expanded = true;
      for (int r = headerRow + 1; r <= headerRow + g.count; ++r) setRowHidden(r, false);
    }
}

bool StringGrid::GroupExpanded(int headerRow) const {
  const GroupInfo* g = groupOf(headerRow);
  return g && g->expanded;
}

void StringGrid::mousePressEvent(QMouseEvent* event) {
  const QModelIndex i = indexAt(event->position().toPoint());
  if (i.isValid() && IsGroupHeader(i.row())) {
    GroupExpanded(i.row()) ? ContractGroup(i.row()) : ExpandGroup(i.row());
    return;
  }
  QTableView::mousePressEvent(event);
}

// ---- selection, search, export ----------------------------------------------

std::vector<std::pair<int, int>> StringGrid::SelectedCells() const {
  std::vector<std::pair<int, int>> r;
  for (const QModelIndex& i : selectionModel()->selectedIndexes()) r.emplace_back(i.column(), i.row());
  std::sort(r.begin(), r.end(),
            [](auto a, auto b) { return std::tie(a.second, a.first) < std::tie(b.second, b.first); });
  return r;
}

std::pair<int, int> StringGrid::Find(const QString& pattern, int fromCol, int fromRow) const {
  const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern),
                              QRegularExpression::CaseInsensitiveOption);
  for (int r = std::max(fromRow, 0); r < RowCount(); ++r)
    for (int c = r == fromRow ? fromCol + 1 : 0; c < ColCount(); ++c)
      if (re.match(Cells(c, r)).hasMatch()) return {c, r};
  return {-1, -1};
}

void StringGrid::SaveToXlsx(const QString& path, const QString& sheetName) const {
  files::XlsxWorkbook wb(path);
  wb.addSheet(sheetName);
  int saida = 0;
  for (int r = 0; r < RowCount(); ++r) {
    int coluna = 0;
    for (int c = 0; c < ColCount(); ++c) {
      if (isColumnHidden(c)) continue;
      const QString t = Cells(c, r);
      if (!t.isEmpty()) wb.writeString(saida, coluna, t, r < fixedRows_ || IsGroupHeader(r));
      ++coluna;
    }
    ++saida;
  }
  wb.close();
}

}  // namespace kelpo::widgets
