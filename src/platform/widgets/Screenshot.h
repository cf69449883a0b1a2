// A picture of a window as it is drawn, so that screens can be looked at
// without a display.
#pragma once

#include <QString>

class QWidget;

namespace kelpo::widgets {

// Writes `widget` as a PNG file (folders created); false when it cannot.
bool SaveScreenshot(QWidget* widget, const QString& path);

}  // namespace kelpo::widgets
