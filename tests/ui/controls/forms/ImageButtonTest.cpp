#include "ui/controls/forms/ImageButton.h"

#include "platform/widgets/Form.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QTimer>

namespace kelpo::ui {
namespace {

TEST(ImageButton, APressWhileTheHandlerRunsIsIgnored) {
  TImageButton b(QStringLiteral("&Processar"));
  int vezes = 0;
  QObject::connect(&b, &TImageButton::acionado, [&] {
    ++vezes;
    b.click();  // a press delivered while the work is still running
    QCoreApplication::processEvents();
    if (vezes == 1) throw std::runtime_error("falha");
  });
  EXPECT_THROW(b.click(), std::runtime_error);
  EXPECT_EQ(vezes, 1);
  EXPECT_FALSE(b.Running());  // a failure leaves it usable
  b.click();
  EXPECT_EQ(vezes, 2);
}

TEST(ImageButton, KindsPresetButKeepTheCaption) {
  TImageButton b(QStringLiteral("&Gravar"));
  b.SetKind(bkOK);
  EXPECT_EQ(b.text(), QStringLiteral("&Gravar"));
  EXPECT_TRUE(b.isDefault());
  EXPECT_EQ(b.ModalResult(), widgets::mrOk);
  EXPECT_EQ(b.NumGlyphs(), 2);
  EXPECT_FALSE(b.icon().isNull());
  EXPECT_EQ(b.Kind(), bkOK);
  b.SetModalResult(widgets::mrNone);
  EXPECT_EQ(b.Kind(), bkCustom);

  struct Caso {
    int largura, glifos;
  };
  b.SetNumGlyphs(3);
  for (const Caso& c : {Caso{64, 4}, Caso{80, 1}, Caso{50, 1}}) {
    QPixmap pm(c.largura, 16);
    pm.fill(Qt::red);
    b.SetGlyph(pm);
    EXPECT_EQ(b.NumGlyphs(), c.glifos) << c.largura;  // 50 keeps the previous count
  }
}

TEST(ImageButton, CloseKindClosesItsFormWithoutItsOwnHandlerAndModalResultsApply) {
  widgets::Form form;
  form.Create();
  auto* fechar = new TImageButton(QStringLiteral("&Fechar"), &form);
  fechar->SetKind(bkClose);
  auto* ok = new TImageButton(QStringLiteral("&OK"), &form);
  ok->SetKind(bkOK);
  int proprio = 0;
  QObject::connect(fechar, &TImageButton::acionado, [&] { ++proprio; });
  QTimer::singleShot(0, fechar, [&] { fechar->click(); });
  EXPECT_EQ(form.ShowModal(), widgets::mrCancel);
  EXPECT_EQ(proprio, 0);
  QTimer::singleShot(0, ok, [&] { ok->click(); });
  EXPECT_EQ(form.ShowModal(), widgets::mrOk);

  TImageButton solto;  // outside any form: an ordinary press
  solto.SetKind(bkClose);
  QObject::connect(&solto, &TImageButton::acionado, [&] { ++proprio; });
  solto.click();
  EXPECT_EQ(proprio, 1);
}

}  // namespace
}  // namespace kelpo::ui
