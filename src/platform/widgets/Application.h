// Start of the desktop program and of screen tests: the platform plugin,
// the Brazilian formats, and the hourglass cursor.
#pragma once

#include <QString>

namespace kelpo::widgets {

// Before the application object exists: chooses the offscreen platform
// when no display is reachable and none was chosen.
void prepareGuiEnvironment();

// After the application object exists: program name, organisation and the
// Brazilian locale for Qt's own widgets (the run-time formats are fixed in
// code already).
void initApplication(const QString& applicationName);

// True when windows are drawn nowhere (tests, a desktop without display):
// no modal dialog may wait for a user there.
bool isHeadless();

// The hourglass for as long as the guard lives; guards nest.
class BusyCursor {
 public:
  BusyCursor();
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace kelpo::widgets
