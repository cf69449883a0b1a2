// Answers for the message boxes and choosers of one test, given in the
// order the questions come. A question nobody scripted is a failure of the
// test: `onUnexpected` reports it (and the box answers as Esc would), or,
// without that callback, EUnansweredDialog is raised. Installed for the
// lifetime of the object.
#pragma once

#include "platform/widgets/MessageDialogs.h"

#include <QString>
#include <deque>
#include <functional>
#include <initializer_list>
#include <vector>

namespace kelpo::widgets {

class ScriptedAnswers : public DialogAnswerer {
 public:
  using Unexpected = std::function<void(const QString& what)>;

  explicit ScriptedAnswers(std::initializer_list<TModalResult> answers = {}, Unexpected onUnexpected = {});
  ~ScriptedAnswers() override;
  ScriptedAnswers(const ScriptedAnswers&) = delete;
  ScriptedAnswers& operator=(const ScriptedAnswers&) = delete;

  void answer(TModalResult result) { answers_.push_back(result); }
  void answerFile(const QString& path) { files_.push_back(path); }  // empty: the user cancels

  // What was asked, in order.
  const std::vector<MessageRequest>& messages() const { return messages_; }
  const std::vector<FileRequest>& files() const { return fileRequests_; }
  // Scripted answers nobody asked for.
  int pending() const { return int(answers_.size() + files_.size()); }

  TModalResult answerMessage(const MessageRequest& request) override;
  QString answerFile(const FileRequest& request) override;

 private:
  void unexpected(const QString& what);

  std::deque<TModalResult> answers_;
  std::deque<QString> files_;
  std::vector<MessageRequest> messages_;
  std::vector<FileRequest> fileRequests_;
  Unexpected onUnexpected_;
  DialogAnswerer* previous_;
};

}  // namespace kelpo::widgets
