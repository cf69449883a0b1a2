#include "ui/forms/FrmProgresso.h"

#include "FormsTeste.h"

#include <QProgressBar>
#include <QPushButton>

namespace kelpo::ui {
namespace {

TEST(FormProgresso, WorkerRunsOnceAndCancelAsksEveryTime) {
  test::Respostas r{widgets::mrYes, widgets::mrNo};
  TFormProgressoCancelar form;
  form.Create();
  int vezes = 0;
  std::vector<bool> cancelado;
  form.setOnProgresso([&](QProgressBar* barra) {
    ++vezes;
    barra->setMaximum(2);
    form.btnCancelarClick();
    cancelado.push_back(form.cancelado());
    barra->setValue(1);
    form.btnCancelarClick();
    cancelado.push_back(form.cancelado());
  });
  EXPECT_TRUE(form.isProgressoDefinido());
  form.ShowModal();
  EXPECT_EQ(vezes, 1);
  EXPECT_EQ(cancelado, (std::vector<bool>{true, false}));
  ASSERT_EQ(r.messages().size(), 2u);
  EXPECT_EQ(r.messages()[0].text, QStringLiteral("Deseja realmente cancelar ?"));
  EXPECT_EQ(r.messages()[0].caption, QStringLiteral("Confirmação"));
  form.SetBarVisible(false);
  EXPECT_TRUE(form.progresso()->isHidden());
  form.HideButton();
  EXPECT_TRUE(form.CancelButton()->isHidden());
}

}  // namespace
}  // namespace kelpo::ui
