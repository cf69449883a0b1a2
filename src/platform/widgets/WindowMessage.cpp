#include "platform/widgets/WindowMessage.h"

#include <QCoreApplication>
#include <QWidget>
#include <map>

namespace kelpo::widgets {

namespace {

// One per receiver, a child of it, holding the receiver's handlers by number.
class MessageHandlers : public QObject {
 public:
  explicit MessageHandlers(QObject* receiver) : QObject(receiver) {
    setObjectName(QStringLiteral("kelpoWindowMessages"));
    receiver->installEventFilter(this);
  }
  std::map<int, std::function<void(const WindowMessageEvent&)>> handlers;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != WindowMessageEvent::eventType() || watched != parent()) return false;
    const auto& message = static_cast<const WindowMessageEvent&>(*event);
    const auto it = handlers.find(message.message());
    if (it == handlers.end()) return false;
    it->second(message);
    return true;
  }
};

}  // namespace

QEvent::Type WindowMessageEvent::eventType() {
  static const auto type = QEvent::Type(QEvent::registerEventType());
  return type;
}

void PostWindowMessage(QObject* target, int message, intptr_t wParam, intptr_t lParam) {
  if (target) QCoreApplication::postEvent(target, new WindowMessageEvent(message, wParam, lParam));
}

QWidget* NearestWindowOf(QWidget* from, const char* className) {
  for (QWidget* w = from; w; w = w->parentWidget())
    if (w->inherits(className)) return w;
  return nullptr;
}

bool PostToNearest(QWidget* from, const char* className, int message, intptr_t wParam, intptr_t lParam) {
  QWidget* target = NearestWindowOf(from, className);
  if (!target) return false;
  PostWindowMessage(target, message, wParam, lParam);
  return true;
}

void onWindowMessage(QObject* receiver, int message, std::function<void(const WindowMessageEvent&)> handler) {
  auto* handlers = receiver->findChild<MessageHandlers*>(QStringLiteral("kelpoWindowMessages"),
                                                         Qt::FindDirectChildrenOnly);
  if (!handlers) handlers = new MessageHandlers(receiver);
  handlers->handlers[message] = std::move(handler);
}

}  // namespace kelpo::widgets
