#include "core/base/uDesktopWebUtil.h"

#include <QMutex>

namespace kelpo::core {
namespace {

QMutex mutex;
UserMessageHandler handler;
QStringList collected;

// The button a message box preselects for these flags.
int defaultButton(int flags) {
  const int buttons = flags & 0xF;
  const int def = flags & 0xF00;
  switch (buttons) {
    case MB_OKCANCEL:
      return def == MB_DEFBUTTON2 ? IDCANCEL : IDOK;
    case MB_YESNO:
      return def == MB_DEFBUTTON2 ? IDNO : IDYES;
    case MB_YESNOCANCEL:
      return def == MB_DEFBUTTON2 ? IDNO : def == MB_DEFBUTTON3 ? IDCANCEL : IDYES;
    default:
      return IDOK;
  }
}

}  // namespace

int UserMessage(const QString& mensagem, const QString& titulo, int flags) {
  UserMessageHandler h;
  {
    QMutexLocker lock(&mutex);
    h = handler;
    if (!h) {
      collected << titulo + QStringLiteral(": ") + mensagem;
      return defaultButton(flags);
    }
  }
  return h(mensagem, titulo, flags);
}

void setUserMessageHandler(UserMessageHandler h) {
  QMutexLocker lock(&mutex);
  handler = std::move(h);
}

QStringList takeCollectedUserMessages() {
  QMutexLocker lock(&mutex);
  return std::exchange(collected, {});
}

}  // namespace kelpo::core
