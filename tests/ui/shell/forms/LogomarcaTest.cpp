#include "ui/shell/forms/Logomarca.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

using namespace kelpo::ui::shell;

TEST(Logomarca, AJpegBeforeABitmapAndNothingKeepsTheOwnPicture) {
  QTemporaryDir pasta;
  QLabel imagem;
  imagem.setPixmap(QPixmap(5, 5));
  EXPECT_FALSE(loadImageLogo(QStringLiteral("OEM-LOGOMARCA"), &imagem, pasta.path()));
  EXPECT_EQ(imagem.pixmap().size(), QSize(5, 5));

  QImage bitmap(30, 10, QImage::Format_RGB32);
  bitmap.fill(Qt::red);
  ASSERT_TRUE(bitmap.save(pasta.filePath(QStringLiteral("OEM-LOGOMARCA.BMP")), "BMP"));
  EXPECT_TRUE(loadImageLogo(QStringLiteral("OEM-LOGOMARCA"), &imagem, pasta.path()));
  EXPECT_EQ(imagem.pixmap().size(), QSize(30, 10));

  QImage foto(40, 20, QImage::Format_RGB32);
  foto.fill(Qt::blue);
  ASSERT_TRUE(foto.save(pasta.filePath(QStringLiteral("OEM-LOGOMARCA.JPG")), "JPG"));
  EXPECT_TRUE(loadImageLogo(QStringLiteral("OEM-LOGOMARCA"), &imagem, pasta.path()));
  EXPECT_EQ(imagem.pixmap().size(), QSize(40, 20));
}
