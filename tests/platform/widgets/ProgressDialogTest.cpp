#include "platform/widgets/ProgressDialog.h"

#include "platform/rtl/Exception.h"

#include "WidgetTest.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <stdexcept>

namespace kelpo::widgets {
namespace {

TEST(ProgressDialog, RunsItsWorkerOnceShownAndClosesItself) {
  ProgressDialog dialog(nullptr, 2);
  int runs = 0;
  bool visibleDuringWork = false;
  dialog.SetTitle(QStringLiteral("Processando"));
  dialog.SetWorker([&](ProgressDialog& d) {
    ++runs;
    visibleDuringWork = d.isVisible();
    d.SetMaximum(3);
    for (int i = 0; i < 3; ++i) {
      d.StepIt();
      d.SetSubTitle(QStringLiteral("Passo %1").arg(i + 1));
      ProgressDialog::ProcessMessages();
    }
    d.SetPosition(50, 1);
  });
  dialog.ShowModal();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(visibleDuringWork);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.Bar(0)->value(), 3);
  EXPECT_EQ(dialog.findChild<QProgressBar*>(QStringLiteral("progressoParcial"))->value(), 50);
  EXPECT_EQ(dialog.SubTitle()->text(), "Passo 3");

  dialog.show();  // shown again: the work is not started twice
  ProgressDialog::ProcessMessages();
  EXPECT_EQ(runs, 1);
  dialog.hide();
}

TEST(ProgressDialog, WithoutWorkerItStaysOpen) {
  ProgressDialog dialog;
  dialog.show();
  for (int i = 0; i < 3; ++i) ProgressDialog::ProcessMessages();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.Bar(1), nullptr);
}

TEST(ProgressDialog, CancelIsConfirmedAndCanBeWithdrawn) {
  test::Answers answers{mrYes, mrNo};
  ProgressDialog dialog;
  dialog.ShowCancelButton(true);
  dialog.OnCancelRequest = [](ProgressDialog&) {
    return MessageDlg(QStringLiteral("Deseja realmente cancelar ?"), MsgDlgType::Confirmation, mbYesNo,
                      mrNone, QStringLiteral("Confirmação")) == mrYes;
  };
  std::vector<bool> seen;
  dialog.SetWorker([&](ProgressDialog& d) {
    QTest::mouseClick(d.CancelButton(), Qt::LeftButton);
    seen.push_back(d.Cancelled());
    QTest::mouseClick(d.CancelButton(), Qt::LeftButton);
    seen.push_back(d.Cancelled());
  });
  dialog.ShowModal();
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_EQ(answers.messages().size(), 2u);
}

TEST(ProgressDialog, WorkerFailures) {
  {
    // The program's own failures are shown and go no further.
    test::Answers answers{mrOk};
    ProgressDialog dialog;
    dialog.SetWorker([](ProgressDialog&) { throw rtl::Exception(QStringLiteral("Competência fechada")); });
    EXPECT_NO_THROW(dialog.ShowModal());
    ASSERT_EQ(answers.messages().size(), 1u);
    EXPECT_EQ(answers.messages()[0].text, "Competência fechada");
    EXPECT_EQ(answers.messages()[0].type, MsgDlgType::Error);
    EXPECT_FALSE(dialog.isVisible());
  }
  {
    // Anything else reaches the caller once the window is closed.
    ProgressDialog dialog;
    dialog.SetWorker([](ProgressDialog&) { throw std::runtime_error("falhou"); });
    EXPECT_THROW(dialog.ShowModal(), std::runtime_error);
    EXPECT_FALSE(dialog.isVisible());
  }
}

}  // namespace
}  // namespace kelpo::widgets
