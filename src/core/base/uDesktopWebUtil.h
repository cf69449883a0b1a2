// Messages to the user from code that runs both in the desktop program and
// in the web API, with message-box flags. They go through the thread
// context's interaction (core/base/Contexto.h); without one the message is
// dropped and the default button is answered.
#pragma once

#include <QString>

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

// Returns the button pressed. OK/Cancel is asked as a yes/no question (yes
// is OK); the icon flags are not passed on.
int UserMessage(const QString& mensagem, const QString& titulo, int flags);

}  // namespace kelpo::core
