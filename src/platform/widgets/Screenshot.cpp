#include "platform/widgets/Screenshot.h"

#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QWidget>

namespace kelpo::widgets {

bool SaveScreenshot(QWidget* widget, const QString& path) {
  if (!widget) return false;
  QDir().mkpath(QFileInfo(path).absolutePath());
  if (!widget->testAttribute(Qt::WA_WState_Polished)) widget->ensurePolished();
  return widget->grab().save(path, "PNG");
}

}  // namespace kelpo::widgets
