#include "platform/widgets/ScriptedAnswers.h"

namespace kelpo::widgets {

ScriptedAnswers::ScriptedAnswers(std::initializer_list<TModalResult> answers, Unexpected onUnexpected)
    : answers_(answers), onUnexpected_(std::move(onUnexpected)), previous_(setDialogAnswerer(this)) {}

ScriptedAnswers::~ScriptedAnswers() {
  setDialogAnswerer(previous_);
}

void ScriptedAnswers::unexpected(const QString& what) {
  const QString message = QStringLiteral("Unscripted %1").arg(what);
  if (!onUnexpected_) throw EUnansweredDialog(message);
  onUnexpected_(message);
}

TModalResult ScriptedAnswers::answerMessage(const MessageRequest& request) {
  messages_.push_back(request);
  if (answers_.empty()) {
    unexpected(describe(request));
    return request.escapeResult();
  }
  const TModalResult result = answers_.front();
  answers_.pop_front();
  return result;
}

QString ScriptedAnswers::answerFile(const FileRequest& request) {
  fileRequests_.push_back(request);
  if (files_.empty()) {
    unexpected(QStringLiteral("file chooser \"%1\"").arg(request.caption));
    return {};
  }
  QString path = files_.front();
  files_.pop_front();
  return path;
}

}  // namespace kelpo::widgets
