#include "ui/controls/forms/CustomEditGrid.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/StrConvert.h"
#include "platform/widgets/StringGrid.h"
#include "ui/controls/forms/MaskEditData.h"
#include "ui/pickers/forms/FrameEvento.h"

#include "../../pickers/forms/PickersTeste.h"

#include <QLabel>
#include <QLineEdit>

namespace kelpo::ui {
namespace {

TEST(CustomEditGrid, MoneyLinkReadsTheCellWithoutThousandsAndGivesAPlainAmount) {
  QWidget grade;
  TMaskEditDataEditLink link;
  link.CreateEditor(&grade);
  ASSERT_TRUE(link.editor());
  EXPECT_FALSE(link.editor()->ShowMoeda());
  EXPECT_EQ(link.editor()->DataType(), tCurrency);
  link.SetEditorValue(QStringLiteral("1.234,56"));
  EXPECT_EQ(link.editor()->Text(), "1.234,56");
  EXPECT_EQ(link.GetEditorValue(), "1234,56");
  link.SetEditorValue(QString());
  EXPECT_EQ(link.GetEditorValue(), "0");
  EXPECT_THROW(link.SetEditorValue(QStringLiteral("abc")), rtl::EConvertError);
}

TEST(CustomEditGrid, AGridColumnEditsItsCellsThroughTheLink) {
  widgets::StringGrid grid;
  grid.SetColCount(2);
  grid.SetRowCount(2);
  grid.SetEditing(true);
  grid.SetCells(1, 1, QStringLiteral("1.234,56"));
  TMaskEditDataEditLink link;
  ligarEditLink(grid, 1, &link);
  EXPECT_EQ(grid.ColumnEditor(1), widgets::CellEditor::Custom);
  EXPECT_EQ(grid.ColumnEditor(0), widgets::CellEditor::Text);

  const QModelIndex celula = grid.model()->index(1, 1);
  grid.setCurrentIndex(celula);
  grid.edit(celula);
  ASSERT_TRUE(link.editor());
  EXPECT_EQ(grid.indexWidget(celula), link.editor());  // open on the cell
  EXPECT_EQ(link.editor()->getCurrencyValue(), rtl::StrToCurr(QStringLiteral("1234,56")));
  link.editor()->setCurrencyValue(rtl::StrToCurr(QStringLiteral("10,5")));
  grid.itemDelegate()->setModelData(link.editor(), grid.model(), celula);
  EXPECT_EQ(grid.Cells(1, 1), "10,5");
}

class LinkEvento : public test::PickersBanco {};

TEST_F(LinkEvento, EventLinkLoadsTheCellsCodeAndGivesCodeAndName) {
  QWidget grade;
  TFrameEventoEditLink link;
  link.setFiltro(QStringLiteral("tipo <> 'X'"));
  link.CreateEditor(&grade);
  link.SetProperties();
  ASSERT_TRUE(link.editor());
  EXPECT_TRUE(link.editor()->txtTipo->isHidden());
  EXPECT_TRUE(link.editor()->lblNome->isHidden());
  EXPECT_EQ(link.editor()->txtNome->width(), 260);
  EXPECT_EQ(link.GetEditorValue(), "");
  link.SetEditorValue(QStringLiteral("0012 - Salário"));
  EXPECT_EQ(link.GetEditorValue(), "0012 - Salário");
  test::Respostas respostas{widgets::mrOk};
  link.SetEditorValue(QStringLiteral("0020"));  // filtered out: the picker empties
  EXPECT_EQ(link.GetEditorValue(), "");
  ASSERT_EQ(respostas.messages().size(), 1u);
  EXPECT_EQ(respostas.messages()[0].text, "Evento inválido.");
}

}  // namespace
}  // namespace kelpo::ui
