// Numbered messages between windows: an event that carries the message
// number the screens agree on (1135, 1149, ...) with two parameters, posted
// to a window and handled there after the current event. A widget takes
// the numbers it handles through onWindowMessage; a message nobody handles
// is dropped.
#pragma once

#include <QEvent>
#include <QString>
#include <cstdint>
#include <functional>

class QObject;
class QWidget;

namespace kelpo::widgets {

class WindowMessageEvent : public QEvent {
 public:
  WindowMessageEvent(int message, intptr_t wParam = 0, intptr_t lParam = 0)
      : QEvent(eventType()), message_(message), wParam_(wParam), lParam_(lParam) {}

  static QEvent::Type eventType();
  int message() const { return message_; }
  intptr_t wParam() const { return wParam_; }
  intptr_t lParam() const { return lParam_; }

 private:
  int message_;
  intptr_t wParam_;
  intptr_t lParam_;
};

// Queues the message for `target`.
void PostWindowMessage(QObject* target, int message, intptr_t wParam = 0, intptr_t lParam = 0);

// The first widget, from `from` up through its parents (and a window's
// owner), that is of the class named (with its namespace, as its meta-object
// names it); null when none.
QWidget* NearestWindowOf(QWidget* from, const char* className);

// Posts to NearestWindowOf(from, className); false when there is none.
bool PostToNearest(QWidget* from, const char* className, int message, intptr_t wParam = 0,
                   intptr_t lParam = 0);

// Runs `handler` when `receiver` gets the numbered message; the handler
// lives as long as the receiver.
void onWindowMessage(QObject* receiver, int message, std::function<void(const WindowMessageEvent&)> handler);

}  // namespace kelpo::widgets
