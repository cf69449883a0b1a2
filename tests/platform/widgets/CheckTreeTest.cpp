#include "platform/widgets/CheckTree.h"
#include "platform/widgets/ImageList.h"

#include "WidgetTest.h"

#include <gtest/gtest.h>
#include <QPixmap>

namespace kelpo::widgets {
namespace {

TEST(CheckTree, ParentsFollowTheirChildren) {
  CheckTree tree;
  QTreeWidgetItem* root = tree.AddItem(nullptr, QStringLiteral("Empresa"));
  QTreeWidgetItem* a = tree.AddItem(root, QStringLiteral("Filial A"));
  QTreeWidgetItem* b = tree.AddItem(root, QStringLiteral("Filial B"));
  QTreeWidgetItem* b1 = tree.AddItem(b, QStringLiteral("Setor B1"));
  std::vector<QString> heard;
  tree.OnCheckChange = [&](QTreeWidgetItem* item) { heard.push_back(item->text(0)); };

  CheckTree::SetState(a, CheckState::Checked);
  EXPECT_EQ(CheckTree::State(root), CheckState::PartlyChecked);
  EXPECT_EQ(CheckTree::State(b), CheckState::Unchecked);
  EXPECT_FALSE(heard.empty());

  CheckTree::SetState(b1, CheckState::Checked);
  EXPECT_EQ(CheckTree::State(b), CheckState::Checked);
  EXPECT_EQ(CheckTree::State(root), CheckState::Checked);

  CheckTree::SetState(root, CheckState::Unchecked);  // a branch follows its parent
  EXPECT_EQ(CheckTree::State(a), CheckState::Unchecked);
  EXPECT_EQ(CheckTree::State(b1), CheckState::Unchecked);

  tree.SetAllChecked(true);
  QStringList checked;
  for (QTreeWidgetItem* item : tree.CheckedItems()) checked << item->text(0);
  EXPECT_EQ(checked, QStringList({"Empresa", "Filial A", "Filial B", "Setor B1"}));
}

TEST(CheckTree, ItemsCarryImagesByIndexAndData) {
  ImageList images;
  QPixmap red(16, 16);
  red.fill(Qt::red);
  images.Add(QIcon());
  images.Add(QIcon(red));
  CheckTree tree;
  tree.SetImages(&images);
  QTreeWidgetItem* item = tree.AddItem(nullptr, QStringLiteral("Ativo"), 1, 42);
  QTreeWidgetItem* none = tree.AddItem(nullptr, QStringLiteral("Sem imagem"), 7);
  EXPECT_EQ(tree.ImageIndex(item), 1);
  EXPECT_FALSE(item->icon(0).isNull());
  EXPECT_TRUE(none->icon(0).isNull()) << "an index outside the list draws nothing";
  EXPECT_EQ(CheckTree::Data(item).toInt(), 42);
}

}  // namespace
}  // namespace kelpo::widgets
