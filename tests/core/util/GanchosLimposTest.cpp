#include "core/base/Ganchos.h"
#include "core/util/uCompetenciaModulo.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

using namespace kelpo::core;

namespace {

int avisos = 0;

}  // namespace

// The two tests below run in this order in a child run of this executable:
// ctest runs each test in a process of its own, where they would never meet.
TEST(GanchosEntreTestes, DISABLED_1_InstalaAvisoCompetencia) {
  ganchos().instalar(TAvisoCompetencia{[](int, TDestinoAviso) { ++avisos; }});
  avisarCompetencia(1124, TDestinoAviso::FormAtivo);
  EXPECT_EQ(avisos, 1);
}

TEST(GanchosEntreTestes, DISABLED_2_ComecaLimpo) {
  avisarCompetencia(1124, TDestinoAviso::FormAtivo);
  EXPECT_EQ(avisos, 1);
  EXPECT_EQ(ganchos().obter<TAvisoCompetencia>(), nullptr);
}

TEST(GanchosEntreTestes, OTesteSeguinteComecaLimpo) {
  QProcess filho;
  filho.setProcessChannelMode(QProcess::MergedChannels);
  filho.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=GanchosEntreTestes.DISABLED_*"),
               QStringLiteral("--gtest_also_run_disabled_tests")});
  ASSERT_TRUE(filho.waitForFinished(60000));
  const QString saida = QString::fromUtf8(filho.readAll());
  EXPECT_EQ(filho.exitCode(), 0) << saida.toStdString();
  EXPECT_TRUE(saida.contains(QStringLiteral("[  PASSED  ] 2 tests."))) << saida.toStdString();
}
