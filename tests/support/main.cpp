// Shared entry point of every test executable: a Qt application object (a
// widgets application for screen tests, a GUI one otherwise, since fonts,
// images and PDF rendering need it), on the offscreen platform unless the
// caller chose one, then GoogleTest. After every test the core's registry of
// hooks is emptied, so each test starts clean (a hook installed for a whole
// suite, in SetUpTestSuite, does not outlive its first test).
#include <gtest/gtest.h>

#ifdef KELPO_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

// Weak: executables that link only the platform layer have no registry. Any
// executable that installs a hook links the registry's object file, which
// defines this function too.
namespace kelpo::core {
[[gnu::weak]] void limparGanchos();
}

namespace {

class LimpaGanchos : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override {
    if (kelpo::core::limparGanchos) kelpo::core::limparGanchos();
  }
};

}  // namespace

int main(int argc, char** argv) {
  // Test discovery runs the executables at build time, often without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TestApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new LimpaGanchos);
  return RUN_ALL_TESTS();
}
