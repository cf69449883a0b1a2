// Shared pieces of the screen tests: answers that fail the test when a
// question nobody scripted comes, and showing a window until it is active.
#pragma once

#include "platform/widgets/ScriptedAnswers.h"

#include <gtest/gtest.h>
#include <QTest>
#include <QWidget>

namespace kelpo::test {

class Answers : public widgets::ScriptedAnswers {
 public:
  explicit Answers(std::initializer_list<widgets::TModalResult> answers = {})
      : ScriptedAnswers(answers, [](const QString& what) { ADD_FAILURE() << what.toStdString(); }) {}
};

inline void showActive(QWidget& window) {
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

}  // namespace kelpo::test
