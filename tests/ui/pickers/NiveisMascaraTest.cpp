#include "ui/pickers/NiveisMascara.h"

#include <gtest/gtest.h>

namespace kelpo::ui {
namespace {

TEST(NiveisMascara, LevelsComeFromTheMaskSegments) {
  const QStringList partes = divisoesMascara(QStringLiteral("9\\.99\\.999;0;_"));
  EXPECT_EQ(partes, (QStringList{"9", "99", "999"}));
  EXPECT_EQ(nivelCodigo(partes, QStringLiteral("1")), 1);
  EXPECT_EQ(nivelCodigo(partes, QStringLiteral("101")), 2);
  EXPECT_EQ(nivelCodigo(partes, QStringLiteral("101001")), 3);
  EXPECT_EQ(nivelCodigo(partes, QStringLiteral("10")), -1);
  EXPECT_EQ(nivelCodigo(divisoesMascara(QStringLiteral("9\\.99;0;_")), QStringLiteral("1010")), -1);
}

}  // namespace
}  // namespace kelpo::ui
