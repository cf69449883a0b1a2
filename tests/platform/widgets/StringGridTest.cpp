#include "platform/widgets/StringGrid.h"

#include <gtest/gtest.h>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace kelpo::widgets {
namespace {

// Header row and three people over (código, nome, setor).
struct Grade : ::testing::Test {
  void SetUp() override {
    g.SetColCount(3);
    g.SetRowCount(4);
    g.SetRow(0, {"Código", "Nome", "Setor"});
    g.SetRow(1, {"1", "Ana", "RH"});
    g.SetRow(2, {"2", "Bruno", "TI"});
    g.SetRow(3, {"3", "Carla", "RH"});
    g.SetFixedCols(0);
    g.resize(400, 300);
  }
  StringGrid g;
};

TEST_F(Grade, CellsCarryTextObjectColourFontCommentAndFixedCellsDoNotEdit) {
  g.SetObjects(1, 2, 42);
  g.SetColors(1, 2, Qt::yellow);
  QFont negrito = g.font();
  negrito.setBold(true);
  g.SetFonts(1, 2, negrito);
  g.SetComments(1, 2, QStringLiteral("Transferido"));
  EXPECT_EQ(g.Objects(1, 2).toInt(), 42);
  EXPECT_EQ(g.Colors(1, 2), QColor(Qt::yellow));
  EXPECT_TRUE(g.Fonts(1, 2).bold());
  EXPECT_EQ(g.model()->index(2, 1).data(Qt::ToolTipRole).toString(), QStringLiteral("Transferido"));
  EXPECT_EQ(g.Colors(0, 0), QColor(0xF0, 0xF0, 0xF0));  // the fixed row

  g.SetEditing(true);
  g.SetReadOnly(2, 1, true);
  auto editavel = [&](int c, int r) {
    return bool(g.model()->flags(g.model()->index(r, c)) & Qt::ItemIsEditable);
  };
  EXPECT_FALSE(editavel(1, 0));
  EXPECT_TRUE(editavel(1, 1));
  EXPECT_FALSE(editavel(2, 1));
  g.OnCanEdit = [](int c, int) { return c != 0; };
  EXPECT_FALSE(editavel(0, 2));
  int mudancas = 0;
  g.OnCellChanged = [&](int, int) { ++mudancas; };
  EXPECT_TRUE(g.model()->setData(g.model()->index(1, 1), QStringLiteral("Ana Maria")));
  EXPECT_FALSE(g.model()->setData(g.model()->index(1, 2), QStringLiteral("X")));  // read-only
  EXPECT_EQ(g.Cells(1, 1), QStringLiteral("Ana Maria"));
  EXPECT_EQ(g.Cells(2, 1), QStringLiteral("RH"));
  EXPECT_EQ(mudancas, 1);

  g.SetColumnEditor(2, CellEditor::Check);
  EXPECT_TRUE(g.model()->setData(g.model()->index(2, 2), Qt::Checked, Qt::CheckStateRole));
  EXPECT_TRUE(g.Checked(2, 2));
}

TEST_F(Grade, GroupsCountCollapseAndComeApart) {
  g.Group(2);
  ASSERT_EQ(g.RowCount(), 6);
  EXPECT_TRUE(g.IsGroupHeader(1));
  EXPECT_EQ(g.Cells(0, 1), QStringLiteral("RH (2)"));
  EXPECT_EQ(g.Rows(2).mid(0, 2), (QStringList{"1", "Ana"}));
  EXPECT_EQ(g.Rows(3).mid(0, 2), (QStringList{"3", "Carla"}));
  EXPECT_EQ(g.Cells(0, 4), QStringLiteral("TI (1)"));
  EXPECT_TRUE(g.isColumnHidden(2));
  g.ContractGroup(1);
  EXPECT_TRUE(g.isRowHidden(2));
  EXPECT_TRUE(g.isRowHidden(3));
  EXPECT_FALSE(g.isRowHidden(5));
  // A click on the header opens it again.
  g.show();
  QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(1, 0)).center());
  EXPECT_TRUE(g.GroupExpanded(1));
  EXPECT_FALSE(g.isRowHidden(2));
  g.UnGroup();
  EXPECT_EQ(g.RowCount(), 4);
  EXPECT_FALSE(g.isColumnHidden(2));
  EXPECT_EQ(g.Cells(1, 2), QStringLiteral("Carla"));  // grouped order kept
}

TEST_F(Grade, MergedCellsApartSelectionWildcardSearchAndOwnDrawing) {
  g.MergeCells(0, 0, 2, 1);
  EXPECT_TRUE(g.IsMerged(0, 0));
  g.SplitCells(0, 0);
  EXPECT_FALSE(g.IsMerged(0, 0));

  auto* sel = g.selectionModel();
  sel->select(g.model()->index(1, 1), QItemSelectionModel::Select);
  sel->select(g.model()->index(3, 2), QItemSelectionModel::Select);
  EXPECT_EQ(g.SelectedCells(), (std::vector<std::pair<int, int>>{{1, 1}, {2, 3}}));

  EXPECT_EQ(g.Find(QStringLiteral("c*a")), (std::pair<int, int>{1, 3}));
  EXPECT_EQ(g.Find(QStringLiteral("rh")), (std::pair<int, int>{2, 1}));
  EXPECT_EQ(g.Find(QStringLiteral("rh"), 2, 1), (std::pair<int, int>{2, 3}));
  EXPECT_EQ(g.Find(QStringLiteral("?runo")), (std::pair<int, int>{1, 2}));
  EXPECT_EQ(g.Find(QStringLiteral("zz*")), (std::pair<int, int>{-1, -1}));

  int desenhadas = 0;
  g.OnDrawCell = [&](QPainter& p, const QRect& r, int c, int) {
    ++desenhadas;
    if (c != 1) return false;
    p.fillRect(r, Qt::green);
    return true;
  };
  const QImage img = g.grab().toImage();
  EXPECT_GT(desenhadas, 0);
  EXPECT_EQ(QColor(img.pixel(g.visualRect(g.model()->index(2, 1)).center())), QColor(Qt::green));
}

TEST_F(Grade, ExportWritesAWorkbook) {
  QTemporaryDir dir;
  const QString arquivo = dir.filePath(QStringLiteral("grade.xlsx"));
  g.SaveToXlsx(arquivo, QStringLiteral("Pessoas"));
  EXPECT_GT(QFileInfo(arquivo).size(), 0);
}

}  // namespace
}  // namespace kelpo::widgets
