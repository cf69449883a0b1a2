#include "ui/forms/SelecionaImagem.h"

#include "FormsTeste.h"

#include <QFrame>
#include <QTemporaryDir>

namespace kelpo::ui {
namespace {

TEST(SelecaoImagem, PhotoAskedAt89x112ComesBackAsAJpegOf92x115) {
  QTemporaryDir dir;
  const QString png = dir.filePath(QStringLiteral("foto.PNG"));
  QImage img(600, 800, QImage::Format_RGB32);
  img.fill(Qt::darkCyan);
  ASSERT_TRUE(img.save(png, "PNG"));

  test::Respostas r;
  r.answerFile(png);
  test::quandoModal([](QWidget* w) {
    auto* d = static_cast<TSelecaoImagem*>(w);
    EXPECT_EQ(d->pnlSelecao->size(), QSize(92, 115));
    d->btnSelecao->click();
  });
  const QByteArray jpeg = TSelecaoImagem::Load(89, 112);
  QImage lida;
  ASSERT_TRUE(lida.loadFromData(jpeg, "JPEG"));
  EXPECT_EQ(lida.size(), QSize(92, 115));

  // "&Sair" gives nothing; an extension that is only part of one in the list is refused.
  r.answerFile(png);
  test::quandoModal([](QWidget* w) { static_cast<TSelecaoImagem*>(w)->btnCancelar->click(); });
  EXPECT_TRUE(TSelecaoImagem::Load(89, 112).isEmpty());
  r.answerFile(dir.filePath(QStringLiteral("foto.jp")));
  r.answer(widgets::mrOk);
  EXPECT_TRUE(TSelecaoImagem::Load(89, 112).isEmpty());
  ASSERT_EQ(r.messages().size(), 1u);
  EXPECT_EQ(r.messages()[0].text, QStringLiteral("Arquivo não suportado"));
}

}  // namespace
}  // namespace kelpo::ui
