// Shared entry point of every test executable: a Qt application object for
// the classes that need one (a widgets application for screen tests), then
// GoogleTest.
#include <gtest/gtest.h>

#ifdef KELPO_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

int main(int argc, char** argv) {
  TestApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
