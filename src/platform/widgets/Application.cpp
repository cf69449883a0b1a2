#include "platform/widgets/Application.h"

#include <QApplication>
#include <QCursor>
#include <QLocale>
#include <QtGlobal>

namespace kelpo::widgets {

void prepareGuiEnvironment() {
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return;
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

void initApplication(const QString& applicationName) {
  QApplication::setApplicationName(applicationName);
  QApplication::setOrganizationName(QStringLiteral("Marvi"));
  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

bool isHeadless() {
  return QGuiApplication::platformName() == QLatin1String("offscreen") ||
         QGuiApplication::platformName() == QLatin1String("minimal");
}

BusyCursor::BusyCursor() {
  QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyCursor::~BusyCursor() {
  QApplication::restoreOverrideCursor();
}

}  // namespace kelpo::widgets
