#include "core/base/Ganchos.h"
#include "core/util/FeriadosPeriodo.h"
#include "core/util/uCompetenciaModulo.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

using namespace kelpo::core;
using kelpo::rtl::EncodeDate;

namespace {

bool natalEFeriado() {
  return TFeriadosPeriodo(EncodeDate(2024, 12, 1), EncodeDate(2024, 12, 31))
      .isFeriado(EncodeDate(2024, 12, 25), {}, {}, -1);
}

}  // namespace

// The two tests below run in this order in a child run of this executable:
// ctest runs each test in a process of its own, where they would never meet.
TEST(GanchosEntreTestes, DISABLED_1_InstalaFeriadosECompetencia) {
  ganchos().instalar(TGanchoFeriados{[](kelpo::rtl::TDateTime, kelpo::rtl::TDateTime) {
    return std::vector<TFeriado>{{25, 12, 0, {}, {}, -1}};
  }});
  ganchos().instalar(TAvisoCompetencia{[](int, TDestinoAviso) {}});
  EXPECT_TRUE(natalEFeriado());
}

TEST(GanchosEntreTestes, DISABLED_2_ComecaLimpo) {
  EXPECT_FALSE(natalEFeriado());
  EXPECT_EQ(ganchos().obter<TGanchoFeriados>(), nullptr);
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
