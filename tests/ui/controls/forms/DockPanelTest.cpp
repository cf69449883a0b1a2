#include "ui/controls/forms/DockPanel.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QTest>

namespace kelpo::ui {
namespace {

TEST(DockPanel, RemembersItsWidthAndKeepsItsMinimum) {
  QSplitter janela(Qt::Horizontal);
  auto* resto = new QLabel(QStringLiteral("conteúdo"));
  janela.addWidget(resto);
  auto* painel = new TDockPanel(&janela, 0);
  janela.resize(800, 400);
  janela.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
  EXPECT_EQ(painel->Size(), 0);

  painel->SetRememberedSize(300);
  auto* form = new QWidget;
  painel->DockForm(form);
  EXPECT_EQ(painel->Size(), 300);
  painel->UnDockForm(form);
  EXPECT_EQ(painel->Size(), 0);
  painel->DockForm(form);
  EXPECT_EQ(painel->Size(), 300);

  // A splitter dragged below the minimum snaps back to it.
  const int handle = janela.indexOf(resto);
  janela.setSizes({30, 770});
  emit janela.splitterMoved(30, handle);
  EXPECT_EQ(painel->Size(), 50);
  delete form;
}

}  // namespace
}  // namespace kelpo::ui
