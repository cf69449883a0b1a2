// Messages to the user from code that runs both in the desktop program and
// in the web API. Logic never opens a window: the desktop program installs
// a handler that shows a message box; without one the message is collected
// and the default button is answered.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace kelpo::core {

// Message-box flags and answers, with the platform's values.
enum : int {
  MB_OK = 0x0,
  MB_OKCANCEL = 0x1,
  MB_YESNOCANCEL = 0x3,
  MB_YESNO = 0x4,
  MB_ICONERROR = 0x10,
  MB_ICONQUESTION = 0x20,
  MB_ICONWARNING = 0x30,
  MB_ICONINFORMATION = 0x40,
  MB_DEFBUTTON2 = 0x100,
  MB_DEFBUTTON3 = 0x200,
};
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

using UserMessageHandler = std::function<int(const QString& mensagem, const QString& titulo, int flags)>;

// Returns the button pressed.
int UserMessage(const QString& mensagem, const QString& titulo, int flags);

// An empty handler restores the collecting one.
void setUserMessageHandler(UserMessageHandler handler);
// Messages the collecting handler received ("titulo: mensagem"), oldest first.
QStringList takeCollectedUserMessages();

}  // namespace kelpo::core
