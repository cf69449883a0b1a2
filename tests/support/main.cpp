// Shared entry point of every test executable: a Qt application object (a
// widgets application for screen tests, a GUI one otherwise, since fonts,
// images and PDF rendering need it), on the offscreen platform unless the
// caller chose one, then GoogleTest.
#include <gtest/gtest.h>

#ifdef KELPO_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

int main(int argc, char** argv) {
  // Test discovery runs the executables at build time, often without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TestApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
