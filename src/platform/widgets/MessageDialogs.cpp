#include "platform/widgets/MessageDialogs.h"

#include "platform/widgets/Application.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <array>
#include <utility>

namespace kelpo::widgets {

namespace {

struct ButtonInfo {
  MsgDlgBtn button;
  TModalResult result;
  QMessageBox::StandardButton standard;
};

constexpr std::array<ButtonInfo, 12> kButtons{{
    {mbYes, mrYes, QMessageBox::Yes},
    {mbNo, mrNo, QMessageBox::No},
    {mbOK, mrOk, QMessageBox::Ok},
    {mbCancel, mrCancel, QMessageBox::Cancel},
    {mbAbort, mrAbort, QMessageBox::Abort},
    {mbRetry, mrRetry, QMessageBox::Retry},
    {mbIgnore, mrIgnore, QMessageBox::Ignore},
    {mbAll, mrAll, QMessageBox::NoButton},
    {mbNoToAll, mrNoToAll, QMessageBox::NoToAll},
    {mbYesToAll, mrYesToAll, QMessageBox::YesToAll},
    {mbHelp, mrHelp, QMessageBox::Help},
    {mbClose, mrClose, QMessageBox::Close},
}};

DialogAnswerer* gAnswerer = nullptr;

QString typeCaption(MsgDlgType type) {
  switch (type) {
    case MsgDlgType::Warning:
      return QStringLiteral("Aviso");
    case MsgDlgType::Error:
      return QStringLiteral("Erro");
    case MsgDlgType::Information:
      return QStringLiteral("Informação");
    case MsgDlgType::Confirmation:
      return QStringLiteral("Confirmação");
    case MsgDlgType::Custom:
      break;
  }
  return QApplication::applicationName();
}

QMessageBox::Icon typeIcon(MsgDlgType type) {
  switch (type) {
    case MsgDlgType::Warning:
      return QMessageBox::Warning;
    case MsgDlgType::Error:
      return QMessageBox::Critical;
    case MsgDlgType::Information:
      return QMessageBox::Information;
    case MsgDlgType::Confirmation:
      return QMessageBox::Question;
    case MsgDlgType::Custom:
      break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

std::vector<TModalResult> MessageRequest::results() const {
  std::vector<TModalResult> out;
  for (const auto& b : kButtons)
    if (buttons & b.button) out.push_back(b.result);
  return out;
}

TModalResult MessageRequest::escapeResult() const {
  if (buttons & mbCancel) return mrCancel;
  if (buttons & mbNo) return mrNo;
  if (buttons & mbOK) return mrOk;
  const auto all = results();
  return all.empty() ? mrCancel : all.back();
}

DialogAnswerer* setDialogAnswerer(DialogAnswerer* answerer) {
  DialogAnswerer* previous = gAnswerer;
  gAnswerer = answerer;
  return previous;
}

DialogAnswerer* dialogAnswerer() {
  return gAnswerer;
}

QString describe(const MessageRequest& request) {
  return QStringLiteral("message box \"%1\": %2").arg(request.caption, request.text);
}

std::unique_ptr<QMessageBox> buildMessageBox(const MessageRequest& request, QWidget* parent) {
  auto box = std::make_unique<QMessageBox>(parent);
  box->setWindowTitle(request.caption);
  box->setText(request.text);
  box->setIcon(typeIcon(request.type));
  int n = 0;
  const TModalResult defaultResult = request.defaultResult;
  for (const auto& b : kButtons) {
    if (!(request.buttons & b.button)) continue;
    // Custom buttons keep their result through a property; the standard role
    // only places them.
    QPushButton* button = nullptr;
    if (n < request.captions.size()) {
      button = box->addButton(request.captions[n], QMessageBox::ActionRole);
    } else {
      button = b.standard == QMessageBox::NoButton
                   ? box->addButton(QStringLiteral("Todos"), QMessageBox::AcceptRole)
                   : box->addButton(b.standard);
    }
    if (n < request.widths.size()) button->setFixedWidth(request.widths[n]);
    button->setProperty("modalResult", b.result);
    button->setObjectName(QStringLiteral("btn%1").arg(b.result));
    if ((defaultResult == mrNone && n == 0) || defaultResult == b.result) box->setDefaultButton(button);
    if (b.result == request.escapeResult()) box->setEscapeButton(button);
    ++n;
  }
  return box;
}

TModalResult showMessageRequest(const MessageRequest& request, QWidget* parent) {
  if (gAnswerer) return gAnswerer->answerMessage(request);
  if (isHeadless())
    throw EUnansweredDialog(QStringLiteral("Nobody can answer the %1").arg(describe(request)));
  auto box = buildMessageBox(request, parent ? parent : QApplication::activeWindow());
  box->exec();
  QAbstractButton* clicked = box->clickedButton();
  if (!clicked) return request.escapeResult();
  return clicked->property("modalResult").toInt();
}

TModalResult MessageDlg(const QString& text, MsgDlgType type, MsgDlgButtons buttons,
                        TModalResult defaultResult, const QString& caption) {
  MessageRequest r;
  r.caption = caption.isEmpty() ? typeCaption(type) : caption;
  r.text = text;
  r.type = type;
  r.buttons = buttons;
  r.defaultResult = defaultResult;
  return showMessageRequest(r);
}

TModalResult CustomMessageDlg(const QString& text, MsgDlgType type, MsgDlgButtons buttons,
                              const QStringList& captions, const QString& caption, const QList<int>& widths) {
  MessageRequest r;
  r.caption = caption.isEmpty() ? typeCaption(type) : caption;
  r.text = text;
  r.type = type;
  r.buttons = buttons;
  r.captions = captions;
  r.widths = widths;
  return showMessageRequest(r);
}

void ShowMessage(const QString& text) {
  MessageDlg(text, MsgDlgType::Custom, mbOK, mrNone, QApplication::applicationName());
}

namespace {
ExceptionHandler& manipuladorExcecoes() {
  static ExceptionHandler handler;
  return handler;
}
}  // namespace

ExceptionHandler SetExceptionHandler(ExceptionHandler handler) {
  return std::exchange(manipuladorExcecoes(), std::move(handler));
}

void ShowException(const std::exception& error, QObject* sender) {
  if (const ExceptionHandler handler = manipuladorExcecoes(); handler && handler(sender, error)) return;
  const auto* own = dynamic_cast<const rtl::Exception*>(&error);
  MessageDlg(own ? own->Message() : QString::fromUtf8(error.what()), MsgDlgType::Error, mbOK, mrNone,
             QApplication::applicationName());
}

}  // namespace kelpo::widgets
