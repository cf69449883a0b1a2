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

TEST(ProcessaImagem, FrameZonesAndDragsFromEveryEdgeAndCorner) {
  const QSize quadro(100, 50);
  struct Zona {
    QPoint p;
    int zona;
  };
  for (const Zona& z : std::vector<Zona>{{{50, 25}, 5},
                                         {{3, 3}, 7},
                                         {{50, 5}, 8},
                                         {{95, 2}, 9},
                                         {{5, 25}, 4},
                                         {{90, 25}, 6},
                                         {{2, 45}, 1},
                                         {{50, 40}, 2},
                                         {{99, 49}, 3}})
    EXPECT_EQ(zonaQuadro(z.p, quadro), z.zona) << z.p.x() << "," << z.p.y();

  // A 2:1 frame at (100, 100) over a 400 x 300 picture.
  const QRect inicio(100, 100, 100, 50);
  const QSize imagem(400, 300);
  struct Caso {
    int zona;
    QPoint delta;
    QRect esperado;
  };
  const std::vector<Caso> casos{
      {5, {10, -20}, {110, 80, 100, 50}},   // moved
      {7, {-30, -30}, inicio},              // the top-left corner does nothing
      {6, {40, 0}, {100, 100, 140, 70}},    // right edge: height follows the width
      {4, {-40, 0}, {60, 100, 140, 70}},    // left edge: the right side stays
      {2, {0, 10}, {100, 100, 120, 60}},    // bottom edge: width follows the height
      {8, {0, -10}, {100, 90, 120, 60}},    // top edge: the bottom stays
      {9, {0, -10}, {100, 90, 120, 60}},    // top-right corner
      {1, {-20, 0}, {80, 100, 120, 60}},    // bottom-left corner: right and top stay
      {3, {0, 10}, {100, 100, 120, 60}},    // bottom-right corner
      {2, {0, -100}, {100, 100, 40, 20}},   // never below 20 high (and 40 wide)
      {6, {500, 0}, {100, 100, 400, 200}},  // never wider than the picture
      {2, {0, 400}, {100, 100, 600, 300}},  // as high as the picture: width by the ratio,
                                            // the dialog then keeps it inside
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.zona);
    EXPECT_EQ(redimensionarQuadro(c.zona, inicio, c.delta, 2.0, imagem), c.esperado);
  }
}

}  // namespace
}  // namespace kelpo::core
