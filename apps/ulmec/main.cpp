// Ulmec, the web-API server of the employee portal and partners.
#include "platform/app/StartupConfig.h"
#include "platform/db/DatabaseError.h"
#include "version.h"

#include <QGuiApplication>
#include <cstdio>

using namespace kelpo;

int main(int argc, char** argv) {
  // Reports render to PDF without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  QGuiApplication::setApplicationName(QStringLiteral("Ulmec"));
  std::printf("Ulmec %s\n", version::kText);
  if (QGuiApplication::arguments().contains(QStringLiteral("--version"))) return 0;

  const QString file = app::configFilePath();
  const auto params = app::connectionFromConfig(file);
  if (!params) {
    std::fprintf(stderr, "Ulmec: no database section in %s\n", qPrintable(file));
    return 1;
  }
  try {
    db::Connection connection(*params);
    std::printf("Ulmec: database %s, schema %s reachable\n", qPrintable(params->database),
                qPrintable(params->schema));
  } catch (const db::EDatabaseError& e) {
    std::fprintf(stderr, "Ulmec: %s\n", e.what());
    return 1;
  }
  return 0;
}
