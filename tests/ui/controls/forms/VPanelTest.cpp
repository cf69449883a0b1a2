#include "ui/controls/forms/VPanel.h"

#include <gtest/gtest.h>
#include <QImage>

namespace kelpo::ui {
namespace {

QColor pixel(QWidget& w, int x, int y) {
  return QColor(w.grab().toImage().pixel(x, y));
}

TEST(PaineisPintados, SectionPanelBandRunsAlongTheLeftEdge) {
  TVPanel p;
  p.resize(200, 100);
  const QColor azul(5, 145, 228);
  EXPECT_EQ(pixel(p, 1, 4), azul);
  EXPECT_EQ(pixel(p, 1, 95), azul);
  EXPECT_EQ(pixel(p, 24, 50), QColor(Qt::white));
  EXPECT_EQ(pixel(p, 10, 1), azul);
  EXPECT_EQ(pixel(p, 22, 98), azul);
  EXPECT_EQ(pixel(p, 100, 50), QColor(Qt::white));
  EXPECT_EQ(TVPanel::bandTop(1), 4);
  EXPECT_EQ(TVPanel::bandTop(3), 2);
  EXPECT_EQ(TVPanel::bandTop(5), 1);
}

TEST(PaineisPintados, GradientPanelCentresItsCaptionAndPaintsPlainWithEqualColours) {
  TNewPanel p;
  p.resize(221, 30);
  p.SetCaption(QStringLiteral("Painel"));
  const int largura = p.fontMetrics().horizontalAdvance(QStringLiteral("Painel"));
  EXPECT_EQ(p.captionOrigin().x(), 221 / 2 - largura / 2);
  p.SetAlignment(Qt::AlignLeft);
  EXPECT_EQ(p.captionOrigin().x(), 9);
  p.SetCaption({});
  p.SetColorGradientStart(Qt::darkGreen);
  p.SetColorGradientEnd(Qt::darkGreen);
  EXPECT_EQ(pixel(p, 5, 2), QColor(Qt::darkGreen));
  EXPECT_EQ(pixel(p, 200, 27), QColor(Qt::darkGreen));
}

TEST(PaineisPintados, GroupBoxCaptionTakesItsOwnColours) {
  TKelpoGroupBox g(QStringLiteral("Base de contribuição"));
  g.resize(240, 80);
  g.SetFontColor(Qt::red);
  g.SetColor(Qt::yellow);
  const QImage img = g.grab().toImage();
  bool vermelho = false;
  for (int x = 8; x < 120 && !vermelho; ++x)
    for (int y = 0; y < g.fontMetrics().height(); ++y)
      if (QColor(img.pixel(x, y)).red() > 200 && QColor(img.pixel(x, y)).green() < 80) vermelho = true;
  EXPECT_TRUE(vermelho);
  EXPECT_EQ(QColor(img.pixel(9, 1)), QColor(Qt::yellow));
}

}  // namespace
}  // namespace kelpo::ui
