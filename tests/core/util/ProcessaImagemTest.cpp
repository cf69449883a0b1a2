#include "core/util/ProcessaImagem.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QImageReader>

namespace kelpo::core {
namespace {

TEST(ProcessaImagem, PhotoComesBackAsAJpegOfTheAskedSizePlusThree) {
  QImage foto(400, 300, QImage::Format_RGB32);
  foto.fill(Qt::blue);
  const QByteArray jpeg = ConvertToJPG(foto, 89 + 3, 112 + 3);
  QBuffer b(const_cast<QByteArray*>(&jpeg));
  QImageReader leitor(&b);
  EXPECT_EQ(leitor.format(), QByteArray("jpeg"));
  const QImage lida = leitor.read();
  EXPECT_EQ(lida.size(), QSize(92, 115));
  EXPECT_EQ(ConvertToJPG(foto, 0, 0).isEmpty(), false);
}

TEST(ProcessaImagem, OnlyWholeExtensionsOfTheListAreAccepted) {
  for (const char* ok : {"foto.PNG", "a.jpg", "b.Jpeg", "c.gif", "d.bmp"})
    EXPECT_TRUE(extensaoImagemAceita(QLatin1String(ok))) << ok;
  for (const char* nao : {"foto.jp", "foto", "foto.pn", "foto.g", "foto.tiff"})
    EXPECT_FALSE(extensaoImagemAceita(QLatin1String(nao))) << nao;
}

TEST(ProcessaImagem, ShownSizeFitsTheScreenOrGrowsToTheMinimum) {
  const QSize grande = tamanhoExibicao({4000, 3000}, {1366, 768}, {200, 220});
  EXPECT_LE(grande.width(), 1166);
  EXPECT_LE(grande.height(), 468);
  EXPECT_EQ(grande.height() % 50, 3000 % 50);
  EXPECT_NEAR(double(grande.width()) / grande.height(), 4.0 / 3.0, 0.01);
  EXPECT_EQ(tamanhoExibicao({50, 50}, {1366, 768}, {200, 220}), QSize(230, 230));
}

TEST(ProcessaImagem, SelectionMapsBackToTheNaturalPicture) {
  // A picture shown at half its size; the frame below a 63-pixel label.
  EXPECT_EQ(recorteSelecao(QRect(10, 73, 106, 107), 63, {800, 600}, {400, 300}), QRect(32, 14, 200, 200));
}

}  // namespace
}  // namespace kelpo::core
