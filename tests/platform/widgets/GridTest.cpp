#include "fixtures/QStringPrinter.h"
#include "platform/db/MemDataSet.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Screenshot.h"

#include "WidgetTest.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kelpo::widgets {
namespace {

class Grid : public ::testing::Test {
 protected:
  void SetUp() override {
    people.AddField(QStringLiteral("nome"), rtl::Variant::Type::String, 30);
    people.AddField(QStringLiteral("salario"), rtl::Variant::Type::Currency);
    people.AddField(QStringLiteral("dobro"), rtl::Variant::Type::Currency, 0, db::FieldKind::Calculated);
    people.OnCalcFields = [](db::DataSet& d) {
      d.FieldByName("dobro").SetAsCurrency(d.FieldByName("salario").AsCurrency() * rtl::Currency(2));
    };
    people.CreateDataSet();
    for (auto [nome, salario] :
         {std::pair{"Bruno", "2000"}, std::pair{"Ana", "1234,5"}, std::pair{"Carla", "10"}}) {
      people.Append();
      people.FieldByName("nome").SetAsString(QString::fromUtf8(nome));
      people.FieldByName("salario").SetAsString(QString::fromUtf8(salario));
      people.Post();
    }
    people.First();
    source.SetDataSet(&people);
    grid = makeControl<DBGrid>(QStringLiteral("DBGrid1"), &form);
    grid->SetDataSource(&source);
    grid->SetColumns({{QString(), QString(), 24},
                      {QStringLiteral("nome"), QStringLiteral("Nome"), 120},
                      {QStringLiteral("salario"), QStringLiteral("Salário"), 90, QStringLiteral("#,##0.00")},
                      {QStringLiteral("dobro"), QStringLiteral("Dobro")}});
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(grid);
    form.resize(420, 200);
  }

  QStringList column(int c) {
    QStringList out;
    for (int r = 0; r < grid->model()->rowCount(); ++r) out << grid->model()->index(r, c).data().toString();
    return out;
  }
  void clickTitle(int c) {
    QHeaderView* header = grid->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(c) + 5, header->height() / 2));
  }

  db::MemDataSet people;
  DataSource source;
  Form form;
  DBGrid* grid = nullptr;
};

TEST_F(Grid, TitlesFormatsAndAlignment) {
  auto* m = grid->model();
  EXPECT_EQ(m->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Nome");
  EXPECT_EQ(m->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "Salário");
  EXPECT_EQ(m->headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), "Dobro");
  EXPECT_EQ(column(2), QStringList({"2.000,00", "1.234,50", "10,00"}));
  EXPECT_EQ(column(3), QStringList({"4000", "2469", "20"}));
  EXPECT_EQ(m->index(0, 2).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight, Qt::AlignRight);
  EXPECT_EQ(grid->columnWidth(1), 120);
}

TEST_F(Grid, TitleClicksSortAscendingDescendingAscending) {
  test::showActive(form);
  clickTitle(1);
  EXPECT_EQ(column(1), QStringList({"Ana", "Bruno", "Carla"}));
  EXPECT_EQ(grid->LastSortOrder(), SortOrder::Ascending);
  clickTitle(1);
  EXPECT_EQ(column(1), QStringList({"Carla", "Bruno", "Ana"}));
  EXPECT_EQ(grid->LastSortOrder(), SortOrder::Descending);
  EXPECT_EQ(grid->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
  clickTitle(1);
  EXPECT_EQ(column(1), QStringList({"Ana", "Bruno", "Carla"}));

  // A calculated column does not sort, but the screen still hears the click.
  int heard = -1;
  grid->OnTitleClick = [&](int c) { heard = c; };
  clickTitle(3);
  EXPECT_EQ(heard, 3);
  EXPECT_EQ(column(1), QStringList({"Ana", "Bruno", "Carla"}));
}

TEST_F(Grid, CurrentRowFollowsTheDataSetBothWays) {
  test::showActive(form);
  EXPECT_EQ(grid->currentIndex().row(), 0);
  people.Next();
  EXPECT_EQ(grid->currentIndex().row(), 1);
  grid->setCurrentIndex(grid->model()->index(2, 1));
  EXPECT_EQ(people.RecNo(), 3);
  EXPECT_EQ(people.FieldByName("nome").AsString(), "Carla");
}

TEST_F(Grid, EditsGoThroughTheDataSetUnlessReadOnly) {
  auto* m = grid->model();
  const QModelIndex nome = m->index(1, 1);
  EXPECT_TRUE(m->flags(nome) & Qt::ItemIsEditable);
  EXPECT_FALSE(m->flags(m->index(1, 3)) & Qt::ItemIsEditable) << "calculated";
  ASSERT_TRUE(m->setData(nome, QStringLiteral("Aline"), Qt::EditRole));
  EXPECT_EQ(people.State(), db::dsEdit);
  EXPECT_EQ(people.RecNo(), 2);
  EXPECT_EQ(nome.data().toString(), "Aline") << "the pending value shows";
  people.Post();
  EXPECT_EQ(people.FieldByName("nome").AsString(), "Aline");

  grid->SetReadOnly(true);
  test::showActive(form);
  EXPECT_FALSE(m->flags(nome) & Qt::ItemIsEditable);
  EXPECT_FALSE(m->setData(nome, QStringLiteral("Outra"), Qt::EditRole));
  grid->setCurrentIndex(nome);
  grid->edit(nome);
  EXPECT_EQ(grid->viewport()->findChild<QLineEdit*>(), nullptr) << "no cell editor opened";
  EXPECT_EQ(people.State(), db::dsBrowse);
  EXPECT_EQ(nome.data().toString(), "Aline");
}

TEST_F(Grid, InsertedRecordShowsAsARow) {
  people.SetRecNo(2);
  people.Insert();
  people.FieldByName("nome").SetAsString(QStringLiteral("Nova"));
  EXPECT_EQ(grid->model()->rowCount(), 4);
  EXPECT_EQ(column(1), QStringList({"Bruno", "Nova", "Ana", "Carla"}));
  people.Cancel();
  EXPECT_EQ(column(1), QStringList({"Bruno", "Ana", "Carla"}));
}

TEST_F(Grid, TickedRowsSurviveSortingAndSelectAll) {
  auto* m = &grid->Model();
  ASSERT_TRUE(m->setData(m->index(0, 0), Qt::Checked, Qt::CheckStateRole));  // Bruno
  ASSERT_TRUE(m->setData(m->index(2, 0), Qt::Checked, Qt::CheckStateRole));  // Carla
  EXPECT_EQ(m->SelectedCount(), 2);
  EXPECT_EQ(people.RecNo(), 1) << "ticking does not move the cursor";
  grid->Model().ToggleSort(1);
  QStringList ticked;
  for (int r = 0; r < m->rowCount(); ++r)
    if (m->index(r, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked) ticked << column(1)[r];
  EXPECT_EQ(ticked, QStringList({"Bruno", "Carla"}));
  m->SelectAllRows(true);
  EXPECT_EQ(m->SelectedCount(), 3);
  m->SelectAllRows(false);
  EXPECT_EQ(m->SelectedCount(), 0);
}

TEST_F(Grid, TicksWhileEditingOrInsertingLeaveTheRecordAlone) {
  auto* m = &grid->Model();
  people.Edit();
  people.FieldByName("nome").SetAsString(QStringLiteral("Bia"));
  ASSERT_TRUE(m->setData(m->index(2, 0), Qt::Checked, Qt::CheckStateRole));  // Carla
  EXPECT_EQ(people.State(), db::dsEdit) << "ticking does not post";
  EXPECT_EQ(m->SelectedCount(), 1);
  people.Cancel();

  people.SetRecNo(2);
  people.Insert();  // the new record is row 1; Ana and Carla move down one
  EXPECT_EQ(m->index(1, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
  EXPECT_EQ(m->index(3, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
  ASSERT_TRUE(m->setData(m->index(2, 0), Qt::Checked, Qt::CheckStateRole));  // Ana
  m->SetRowSelected(1, true);                                                // the new record: no
  EXPECT_EQ(people.State(), db::dsInsert);
  people.Cancel();
  QStringList ticked;
  for (int r = 0; r < m->rowCount(); ++r)
    if (m->IsRowSelected(r)) ticked << column(1)[r];
  EXPECT_EQ(ticked, QStringList({"Ana", "Carla"}));
}

TEST_F(Grid, CellColourHook) {
  grid->SetCellColorHook([&](int row, int c, QColor& background, QColor& foreground) {
    if (c == 2 && people.valueAt(row, 1).toCurrency() > rtl::Currency(1000)) foreground = Qt::red;
    if (row == 0) background = Qt::yellow;
  });
  auto* m = grid->model();
  EXPECT_EQ(m->index(0, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
  EXPECT_FALSE(m->index(2, 2).data(Qt::ForegroundRole).isValid());
  EXPECT_EQ(m->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
}

TEST_F(Grid, ScreenshotOfAFormWithAGrid) {
  form.setWindowTitle(QStringLiteral("Pessoas"));
  test::showActive(form);
  const QString path = QApplication::applicationDirPath() + QStringLiteral("/screenshots/form-grid.png");
  QFile::remove(path);
  ASSERT_TRUE(SaveScreenshot(&form, path));
  QImage image(path);
  EXPECT_EQ(image.size(), form.size() * form.devicePixelRatio());
}

}  // namespace
}  // namespace kelpo::widgets
