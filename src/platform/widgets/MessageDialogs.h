// Message boxes with an exact caption, icon, buttons and default button,
// optionally with captions of their own on the buttons. Every box goes
// through the installed DialogAnswerer when there is one, so tests script
// the answers and no window ever waits for a user that is not there.
#pragma once

#include "platform/rtl/Exception.h"
#include "platform/widgets/ModalResult.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QMessageBox;
class QObject;
class QWidget;

namespace kelpo::widgets {

enum class MsgDlgType { Warning, Error, Information, Confirmation, Custom };

// Buttons in the order a box shows them.
enum MsgDlgBtn : int {
  mbYes = 1 << 0,
  mbNo = 1 << 1,
  mbOK = 1 << 2,
  mbCancel = 1 << 3,
  mbAbort = 1 << 4,
  mbRetry = 1 << 5,
  mbIgnore = 1 << 6,
  mbAll = 1 << 7,
  mbNoToAll = 1 << 8,
  mbYesToAll = 1 << 9,
  mbHelp = 1 << 10,
  mbClose = 1 << 11,
};
using MsgDlgButtons = int;
inline constexpr MsgDlgButtons mbYesNo = mbYes | mbNo;
inline constexpr MsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;
inline constexpr MsgDlgButtons mbOKCancel = mbOK | mbCancel;

struct MessageRequest {
  QString caption;
  QString text;
  MsgDlgType type = MsgDlgType::Information;
  MsgDlgButtons buttons = mbOK;
  TModalResult defaultResult = mrNone;  // the default button by its result; none: the first button
  QStringList captions;                 // captions of the buttons in order, when given
  QList<int> widths;                    // widths of the buttons in order, when given

  // The modal results of the buttons, in the order shown.
  std::vector<TModalResult> results() const;
  // What Esc or the close box answers: Cancel, else No, else OK, else the last button.
  TModalResult escapeResult() const;
};

// A file or folder chooser.
struct FileRequest {
  enum class Kind { OpenFile, SaveFile, Folder };
  Kind kind = Kind::OpenFile;
  QString caption;
  QString folder;  // where the chooser opens
  QString fileName;
  QString filter;  // "Planilhas (*.xlsx)"
};

// Answers message boxes and choosers in place of a user.
class DialogAnswerer {
 public:
  virtual ~DialogAnswerer() = default;
  virtual TModalResult answerMessage(const MessageRequest& request) = 0;
  virtual QString answerFile(const FileRequest& request) = 0;  // empty: cancelled
};

// Installs an answerer (null: real windows) and returns the previous one.
DialogAnswerer* setDialogAnswerer(DialogAnswerer* answerer);
DialogAnswerer* dialogAnswerer();

// A box that nobody can answer: headless without an answerer, or one that
// a script did not expect.
class EUnansweredDialog : public rtl::Exception {
 public:
  using rtl::Exception::Exception;
};

TModalResult showMessageRequest(const MessageRequest& request, QWidget* parent = nullptr);

// Caption "" gives the caption of the type ("Aviso", "Erro", "Informação", "Confirmação").
TModalResult MessageDlg(const QString& text, MsgDlgType type, MsgDlgButtons buttons,
                        TModalResult defaultResult = mrNone, const QString& caption = {});
// A box whose buttons carry the given captions (and widths), in order.
TModalResult CustomMessageDlg(const QString& text, MsgDlgType type, MsgDlgButtons buttons,
                              const QStringList& captions, const QString& caption = {},
                              const QList<int>& widths = {});
// Information with OK, titled with the program's name.
void ShowMessage(const QString& text);
// The message of a failure, as the program reports what nobody caught.
// `sender`: the control whose action failed, when known. The installed
// handler sees the failure first; when it answers true nothing more is shown.
void ShowException(const std::exception& error, QObject* sender = nullptr);
using ExceptionHandler = std::function<bool(QObject* sender, const std::exception& error)>;
// Installs the handler; returns the one it replaces (empty for none).
ExceptionHandler SetExceptionHandler(ExceptionHandler handler);

// The window a request would show (used by showMessageRequest; tests read it).
std::unique_ptr<QMessageBox> buildMessageBox(const MessageRequest& request, QWidget* parent = nullptr);

// Human-readable summary of a request, for failures and logs.
QString describe(const MessageRequest& request);

}  // namespace kelpo::widgets
