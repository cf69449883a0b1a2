#include "ui/pickers/forms/PesquisaTreeView.h"

#include <gtest/gtest.h>
#include <QTreeWidget>

namespace kelpo::ui {
namespace {

QTreeWidgetItem* no(QTreeWidget* arvore, QTreeWidgetItem* pai, const char* texto, int dados) {
  auto* item = pai ? new QTreeWidgetItem(pai) : new QTreeWidgetItem(arvore);
  item->setText(0, QString::fromUtf8(texto));
  if (dados) item->setData(0, Qt::UserRole, dados);
  return item;
}

QStringList textos(const QTreeWidget& arvore) {
  QStringList r;
  for (int i = 0; i < arvore.topLevelItemCount(); ++i) r << arvore.topLevelItem(i)->text(0);
  return r;
}

class PesquisaTreeView : public ::testing::Test {
 protected:
  void SetUp() override {
    QTreeWidgetItem* brasil = no(&tree, nullptr, "Brasil", 1);
    no(&tree, brasil, "Brasília", 2);
    no(&tree, brasil, "Bragança (grupo)", 0);  // a grouping node: no data
    no(&tree, nullptr, "Argentina", 3);
    no(&tree, nullptr, "Brasil", 4);
  }
  QTreeWidget tree, tela;
};

TEST_F(PesquisaTreeView, SearchListsMatchingNodesFlatAndClearingRestoresTheTree) {
  filtraTreeView(&tela, &tree, QStringLiteral(" BRA "), true);
  EXPECT_EQ(textos(tela), (QStringList{"Brasil", "Brasília", "Brasil"}));
  EXPECT_EQ(tela.topLevelItem(1)->data(0, Qt::UserRole).toInt(), 2);
  EXPECT_EQ(tela.currentItem(), tela.topLevelItem(0));
  EXPECT_TRUE(tela.updatesEnabled());

  filtraTreeView(&tela, &tree, QStringLiteral("uruguai"), false);
  EXPECT_EQ(tela.topLevelItemCount(), 0);
  EXPECT_EQ(tela.currentItem(), nullptr);

  filtraTreeView(&tela, &tree, QString(), true);
  EXPECT_EQ(textos(tela), (QStringList{"Brasil", "Argentina", "Brasil"}));
  EXPECT_EQ(tela.topLevelItem(0)->childCount(), 2);
  EXPECT_EQ(tela.currentItem(), tela.topLevelItem(0));

  filtraTreeView(&tela, nullptr, QStringLiteral("bra"), true);
  EXPECT_EQ(tela.topLevelItemCount(), 0);
}

TEST_F(PesquisaTreeView, SelectionIsCarriedToTheFullTreeByTextOrByData) {
  filtraTreeView(&tela, &tree, QStringLiteral("bra"), true);
  tela.setCurrentItem(tela.topLevelItem(2));  // the second "Brasil"
  atualizaSelecaoTreeView(&tela, &tree, true);
  EXPECT_EQ(tree.currentItem(), tree.topLevelItem(0));
  atualizaSelecaoTreeView(&tela, &tree, false);
  EXPECT_EQ(tree.currentItem(), tree.topLevelItem(2));
  tela.setCurrentItem(tela.topLevelItem(1));
  atualizaSelecaoTreeView(&tela, &tree, false);
  EXPECT_EQ(tree.currentItem(), tree.topLevelItem(0)->child(0));
}

}  // namespace
}  // namespace kelpo::ui
