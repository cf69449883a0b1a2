#include "platform/widgets/MessageDialogs.h"

#include "WidgetTest.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace kelpo::widgets {
namespace {

bool anyWindowVisible() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) return true;
  return false;
}

TEST(MessageDialogs, ScriptedAnswerComesBackWithoutAnyWindow) {
  test::Answers answers{mrNo};
  const TModalResult result =
      MessageDlg(QStringLiteral("Confirma a exclusão do registro?"), MsgDlgType::Confirmation, mbYesNo, mrNo);
  EXPECT_EQ(result, mrNo);
  EXPECT_FALSE(anyWindowVisible());
  ASSERT_EQ(answers.messages().size(), 1u);
  const MessageRequest& asked = answers.messages()[0];
  EXPECT_EQ(asked.caption, QStringLiteral("Confirmação"));
  EXPECT_EQ(asked.text, QStringLiteral("Confirma a exclusão do registro?"));
  EXPECT_EQ(asked.type, MsgDlgType::Confirmation);
  EXPECT_EQ(asked.buttons, mbYesNo);
  EXPECT_EQ(asked.defaultResult, mrNo);
  EXPECT_EQ(answers.pending(), 0);
}

TEST(MessageDialogs, UnscriptedQuestionFailsInsteadOfWaiting) {
  QString reported;
  {
    ScriptedAnswers answers({}, [&](const QString& what) { reported = what; });
    // Reported, and answered as Esc would.
    EXPECT_EQ(MessageDlg(QStringLiteral("Salvar?"), MsgDlgType::Confirmation, mbYesNoCancel), mrCancel);
    EXPECT_TRUE(reported.contains(QStringLiteral("Salvar?")));
  }
  {
    ScriptedAnswers answers;
    EXPECT_THROW(ShowMessage(QStringLiteral("Pronto")), EUnansweredDialog);
  }
  // Nobody to answer on a headless run.
  ASSERT_EQ(dialogAnswerer(), nullptr);
  EXPECT_THROW(MessageDlg(QStringLiteral("Erro"), MsgDlgType::Error, mbOK), EUnansweredDialog);
}

TEST(MessageDialogs, WindowCarriesCaptionIconButtonsAndDefault) {
  struct Case {
    MsgDlgType type;
    MsgDlgButtons buttons;
    TModalResult defaultResult;
    QStringList captions;
    QList<int> widths;
    QMessageBox::Icon icon;
    std::vector<TModalResult> results;  // in the order shown
    TModalResult expectedDefault;
    TModalResult escape;
  };
  const Case cases[] = {
      {MsgDlgType::Confirmation, mbYesNo, mrNo, {}, {}, QMessageBox::Question, {mrYes, mrNo}, mrNo, mrNo},
      {MsgDlgType::Confirmation,
       mbYesNoCancel,
       mrNone,
       {},
       {},
       QMessageBox::Question,
       {mrYes, mrNo, mrCancel},
       mrYes,
       mrCancel},
      {MsgDlgType::Error, mbOK, mrNone, {}, {}, QMessageBox::Critical, {mrOk}, mrOk, mrOk},
      {MsgDlgType::Warning,
       mbYes | mbNo | mbAll,
       mrAll,
       {"Manter", "Substituir", "Adicionar"},
       {90, 110},
       QMessageBox::Warning,
       {mrYes, mrNo, mrAll},
       mrAll,
       mrNo},
  };
  for (const Case& c : cases) {
    MessageRequest r;
    r.caption = QStringLiteral("Título");
    r.text = QStringLiteral("Texto");
    r.type = c.type;
    r.buttons = c.buttons;
    r.defaultResult = c.defaultResult;
    r.captions = c.captions;
    r.widths = c.widths;
    EXPECT_EQ(r.results(), c.results);
    EXPECT_EQ(r.escapeResult(), c.escape);
    auto box = buildMessageBox(r);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Título"));
    EXPECT_EQ(box->text(), QStringLiteral("Texto"));
    EXPECT_EQ(box->icon(), c.icon);
    const auto buttons = box->buttons();
    ASSERT_EQ(buttons.size(), qsizetype(c.results.size()));
    for (size_t i = 0; i < c.results.size(); ++i) {
      auto* b = box->findChild<QPushButton*>(QStringLiteral("btn%1").arg(c.results[i]));
      ASSERT_NE(b, nullptr);
      if (i < size_t(c.captions.size())) {
        EXPECT_EQ(b->text(), c.captions[qsizetype(i)]);
      }
      if (i < size_t(c.widths.size())) {
        EXPECT_EQ(b->width(), c.widths[qsizetype(i)]);
      }
    }
    EXPECT_EQ(box->defaultButton()->property("modalResult").toInt(), c.expectedDefault);
    EXPECT_EQ(box->escapeButton()->property("modalResult").toInt(), c.escape);
  }
}

}  // namespace
}  // namespace kelpo::widgets
