#include "ui/controls/forms/SelectGrid.h"

#include "platform/db/MemDataSet.h"
#include "platform/widgets/DataSource.h"

#include <gtest/gtest.h>
#include <QHeaderView>
#include <QTest>

namespace kelpo::ui {
namespace {

struct Selecao : ::testing::Test {
  void SetUp() override {
    ds.AddField(QStringLiteral("nome"), rtl::Variant::Type::String, 20);
    ds.AddField(QStringLiteral("inativo"), rtl::Variant::Type::Boolean);
    ds.CreateDataSet();
    const char* nomes[] = {"Ana", "Bruno", "Carla", "Davi", "Elisa"};
    for (int i = 0; i < 5; ++i) {
      ds.Append();
      ds.FieldByName(QStringLiteral("nome")).SetAsString(QLatin1String(nomes[i]));
      ds.FieldByName(QStringLiteral("inativo")).SetAsBoolean(i >= 3);
      ds.Post();
    }
    ds.First();
    fonte.SetDataSet(&ds);
    grade.SetDataSource(&fonte);
    grade.SetColumns({{QString()}, {QStringLiteral("nome")}});
    grade.setColumnCheck(0);
    grade.resize(300, 250);
    grade.show();
  }
  void clicar(int col, int row) {
    QTest::mouseClick(grade.viewport(), Qt::LeftButton, {},
                      grade.visualRect(grade.model()->index(row, col)).center());
  }
  std::vector<int> marcadas() const {
    std::vector<int> r;
    for (int i = 0; i < 5; ++i)
      if (grade.Model().IsRowSelected(i)) r.push_back(i);
    return r;
  }
  db::MemDataSet ds;
  widgets::DataSource fonte;
  TDBSelectGrid grade;
};

TEST_F(Selecao, ClicksOnDataCellsKeepTheTicks) {
  clicar(1, 1);
  EXPECT_TRUE(marcadas().empty());  // a plain click ticks nothing
  for (int r : {0, 1, 2}) clicar(0, r);
  EXPECT_EQ(marcadas(), (std::vector<int>{0, 1, 2}));
  clicar(1, 4);
  EXPECT_EQ(ds.FieldByName(QStringLiteral("nome")).AsString(), QStringLiteral("Elisa"));
  EXPECT_EQ(marcadas(), (std::vector<int>{0, 1, 2}));
  QTest::keyClick(&grade, Qt::Key_Up);
  EXPECT_EQ(marcadas(), (std::vector<int>{0, 1, 2}));
  QTest::keyClick(&grade, Qt::Key_Space);  // Davi is now current
  EXPECT_EQ(marcadas(), (std::vector<int>{0, 1, 2, 3}));
  clicar(0, 1);
  EXPECT_EQ(marcadas(), (std::vector<int>{0, 2, 3}));
}

TEST_F(Selecao, TitleTicksEverySelectableRowAndTheLastTickCompletesTheSet) {
  grade.SelectCondition = [this] { return !ds.FieldByName(QStringLiteral("inativo")).AsBoolean(); };
  int porLinha = 0;
  grade.OnEachRowTitleClick = [&](bool) { ++porLinha; };
  emit grade.horizontalHeader()->sectionClicked(0);
  EXPECT_EQ(marcadas(), (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(grade.AllSelected());
  EXPECT_EQ(porLinha, 5);
  clicar(0, 3);  // refused: never stays ticked
  EXPECT_EQ(marcadas(), (std::vector<int>{0, 1, 2}));
  clicar(0, 1);
  EXPECT_FALSE(grade.AllSelected());
  clicar(0, 1);
  EXPECT_TRUE(grade.AllSelected());
  emit grade.horizontalHeader()->sectionClicked(0);
  EXPECT_TRUE(marcadas().empty());
  EXPECT_EQ(porLinha, 10);

  // A sort by another title keeps the same records ticked.
  clicar(0, 0);
  clicar(0, 2);
  emit grade.horizontalHeader()->sectionClicked(1);
  emit grade.horizontalHeader()->sectionClicked(1);  // descending: Elisa first
  std::vector<QString> nomes;
  for (int r : marcadas()) nomes.push_back(grade.Model().CellText(r, 1));
  EXPECT_EQ(nomes, (std::vector<QString>{QStringLiteral("Carla"), QStringLiteral("Ana")}));
}

}  // namespace
}  // namespace kelpo::ui
