#include "fixtures/QStringPrinter.h"
#include "platform/widgets/MaskEdit.h"

#include "WidgetTest.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QSignalSpy>

namespace kelpo::widgets {
namespace {

class MaskKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    edit.SetEditMask(QStringLiteral("000\\.000\\.000\\-00;0;_"));
    test::showActive(edit);
    edit.setFocus();
  }

  MaskEdit edit;
};

TEST_F(MaskKeys, RefusesWhatAPositionDoesNotTakeAndKeepsTheLiterals) {
  QSignalSpy edited(&edit, &MaskEdit::userEdited);
  struct Case {
    const char* keys;
    const char* shown;
  };
  // Each row types on from where the previous one left the cursor.
  const Case cases[] = {
      {"a", "___.___.___-__"},                              // a letter where a digit goes
      {"12x3", "123.___.___-__"}, {".", "123.___.___-__"},  // the literal under the cursor is stepped over
      {"45-6", "123.456.___-__"}, {"789-01", "123.456.789-01"},
      {"2", "123.456.789-01"},  // nothing left to fill
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    QTest::keyClicks(&edit, c.keys);
    EXPECT_EQ(edit.text(), c.shown);
  }
  EXPECT_EQ(edit.Text(), "12345678901");
  EXPECT_EQ(edited.count(), 11) << "one for each character taken, none for those refused";

  // A refused key over a selection leaves the selection as it was.
  edit.setSelection(0, 7);
  QTest::keyClicks(&edit, "z");
  EXPECT_EQ(edit.text(), "123.456.789-01");
  // Selecting everything and typing a digit keeps every literal in place.
  edit.selectAll();
  QTest::keyClicks(&edit, "9");
  EXPECT_EQ(edit.text(), "9__.___.___-__");
  // Composed text from an input method meets the same rules.
  QInputMethodEvent composed;
  composed.setCommitString(QStringLiteral("a8"));
  QApplication::sendEvent(&edit, &composed);
  EXPECT_EQ(edit.text(), "98_.___.___-__");
}

TEST_F(MaskKeys, PasteDropsWhatDoesNotFitAndFollowsTheLiterals) {
  for (auto [pasted, shown] : {std::pair{"987.654.321-00", "987.654.321-00"},
                               std::pair{"98 76a5", "987.65_.___-__"}, std::pair{"abc", "___.___.___-__"}}) {
    SCOPED_TRACE(pasted);
    edit.Clear();
    edit.setCursorPosition(0);
    QApplication::clipboard()->setText(QString::fromUtf8(pasted));
    QTest::keySequence(&edit, QKeySequence::Paste);
    EXPECT_EQ(edit.text(), shown);
  }
}

TEST(MaskEdit, DateMaskTakesSlashesAndDigitsOnly) {
  MaskEdit edit;
  edit.SetEditMask(QStringLiteral("!99/99/0000;1;_"));
  test::showActive(edit);
  edit.setFocus();
  QTest::keyClicks(&edit, "01/o02/2024");
  EXPECT_EQ(edit.text(), "01/02/2024");
  EXPECT_TRUE(edit.IsComplete());
  edit.setCursorPosition(2);
  QTest::keyClick(&edit, Qt::Key_Backspace);
  EXPECT_EQ(edit.text(), "0_/02/2024");
  edit.setCursorPosition(2);
  QTest::keyClick(&edit, Qt::Key_Delete);  // on a literal: it stays, the next digit goes
  EXPECT_EQ(edit.text(), "0_/_2/2024");
}

}  // namespace
}  // namespace kelpo::widgets
