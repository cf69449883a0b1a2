#include "ui/controls/forms/CustomEditGrid.h"

#include "platform/rtl/Exception.h"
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
