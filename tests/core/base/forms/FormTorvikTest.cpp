#include "core/base/forms/FormTorvik.h"

#include <gtest/gtest.h>
#include <QLabel>

namespace kelpo::core {
namespace {

TEST(FormTorvik, ShowsTheVersionAndTheConnectionStatus) {
  TFormTorvik janela(QStringLiteral("1.2.3"), QStringLiteral("Conectado: kelpo (esquema kelpo)"));
  EXPECT_EQ(janela.objectName(), QStringLiteral("FormTorvik"));
  EXPECT_EQ(janela.windowTitle(), QStringLiteral("Torvik 1.2.3"));
  const auto* rotulo = janela.findChild<QLabel*>(QStringLiteral("lblConexao"));
  ASSERT_NE(rotulo, nullptr);
  EXPECT_EQ(rotulo->text(), QStringLiteral("Conectado: kelpo (esquema kelpo)"));
}

}  // namespace
}  // namespace kelpo::core
