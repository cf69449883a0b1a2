// Torvik, the desktop program of the HR, payroll and safety staff.
#include "platform/app/StartupConfig.h"
#include "platform/db/DatabaseError.h"
#include "platform/widgets/Application.h"
#include "version.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <cstdio>

using namespace kelpo;

namespace {

QString connectionStatus() {
  const QString file = app::configFilePath();
  const auto params = app::connectionFromConfig(file);
  if (!params) return QStringLiteral("Sem banco configurado em %1").arg(file);
  try {
    db::Connection connection(*params);
    return QStringLiteral("Conectado: %1 (esquema %2)").arg(params->database, params->schema);
  } catch (const db::EDatabaseError& e) {
    return QStringLiteral("Falha ao conectar: %1").arg(e.Message());
  }
}

}  // namespace

int main(int argc, char** argv) {
  widgets::prepareGuiEnvironment();
  QApplication application(argc, argv);
  widgets::initApplication(QStringLiteral("Torvik"));
  if (QApplication::arguments().contains(QStringLiteral("--version"))) {
    std::printf("Torvik %s\n", version::kText);
    return 0;
  }

  QMainWindow window;
  window.setObjectName(QStringLiteral("FormTorvik"));
  window.setWindowTitle(QStringLiteral("Torvik %1").arg(QString::fromLatin1(version::kText)));
  auto* status = new QLabel(connectionStatus(), &window);
  status->setObjectName(QStringLiteral("lblConexao"));
  window.statusBar()->addWidget(status);
  window.resize(1024, 700);
  window.show();
  std::printf("Torvik %s: %s\n", version::kText, qPrintable(status->text()));
  std::fflush(stdout);
  return application.exec();
}
