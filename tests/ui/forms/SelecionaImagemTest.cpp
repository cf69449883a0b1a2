#include "ui/forms/SelecionaImagem.h"

#include "FormsTeste.h"

#include <QApplication>
#include <QFrame>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <cmath>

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

// A press and a drag on the frame, as the pointer sends them.
void arrastar(QWidget* quadro, QPoint de, QPoint delta) {
  const QPointF global = quadro->mapToGlobal(de);
  QMouseEvent press(QEvent::MouseButtonPress, de, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(quadro, &press);
  QMouseEvent move(QEvent::MouseMove, de + delta, global + delta, Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(quadro, &move);
  QMouseEvent release(QEvent::MouseButtonRelease, de + delta, global + delta, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(quadro, &release);
}

TEST(SelecaoImagem, TheFrameSizesFromItsEdgesButNotFromTheTopLeftCorner) {
  QTemporaryDir dir;
  const QString png = dir.filePath(QStringLiteral("foto.png"));
  QImage img(600, 800, QImage::Format_RGB32);
  img.fill(Qt::darkCyan);
  ASSERT_TRUE(img.save(png, "PNG"));
  auto d = widgets::Form::create<TSelecaoImagem>(QSize(92, 115));
  ASSERT_TRUE(d->carregar(png));
  QFrame* quadro = d->pnlSelecao;
  const QRect antes = quadro->geometry();
  arrastar(quadro, {2, 2}, {-20, -20});
  EXPECT_EQ(quadro->geometry(), antes);
  // The left edge, dragged 20 to the left: 20 wider, the right side in place,
  // the height following the asked proportions.
  arrastar(quadro, {2, antes.height() / 2}, {-20, 0});
  EXPECT_EQ(quadro->geometry().right(), antes.right());
  EXPECT_EQ(quadro->width(), antes.width() + 20);
  EXPECT_EQ(quadro->height(), int(std::lround((antes.width() + 20) * 115.0 / 92.0)));
}

}  // namespace
}  // namespace kelpo::ui
