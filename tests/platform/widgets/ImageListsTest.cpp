#include "platform/widgets/ImageLists.h"

#include <gtest/gtest.h>

namespace kelpo::widgets {
namespace {

TEST(ImageLists, ListsHoldTheIndexesTheScreensNameAndNothingElse) {
  const struct {
    Imagens lista;
    std::vector<int> presentes;
    int ausente;
  } casos[] = {{Imagens::imgIcones, {92, 147, 148, 149}, 93},
               {Imagens::imgButtons, {0, 1}, 2},
               {Imagens::imgCheckBox, {0, 1, 2, 3}, 4},
               {Imagens::imgProcessos, {0, 1, 2, 3}, 4},
               {Imagens::imgOrdem, {0, 1}, -1}};
  for (const auto& c : casos) {
    for (int i : c.presentes) {
      SCOPED_TRACE(i);
      EXPECT_FALSE(imagem(c.lista, i).isNull());
    }
    EXPECT_TRUE(imagem(c.lista, c.ausente).isNull());
  }
  // Two states of one picture differ.
  EXPECT_NE(imagem(Imagens::imgCheckBox, 0).pixmap(16).toImage(),
            imagem(Imagens::imgCheckBox, 1).pixmap(16).toImage());
}

TEST(ImageLists, KindGlyphsAreTwoImageStrips) {
  for (const char* nome :
       {"BBOK", "BBCANCEL", "BBHELP", "BBYES", "BBNO", "BBCLOSE", "BBABORT", "BBRETRY", "BBIGNORE"}) {
    SCOPED_TRACE(nome);
    const QPixmap strip = glyphKind(QLatin1String(nome));
    EXPECT_EQ(strip.size(), QSize(36, 18));
    const QImage img = strip.toImage();
    EXPECT_NE(img.copy(0, 0, 18, 18), img.copy(18, 0, 18, 18));  // the disabled image is its own
  }
  EXPECT_EQ(glyphKind(QStringLiteral("BBALL")).size(), QSize(36, 19));
  EXPECT_TRUE(glyphKind(QStringLiteral("BBXYZ")).isNull());
}

}  // namespace
}  // namespace kelpo::widgets
