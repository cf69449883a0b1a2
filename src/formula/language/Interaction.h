// How logic reaches the user: the desktop answers with message boxes, tests
// and the web API answer headlessly. Formulas only ever show messages.
#pragma once

#include <QString>
#include <QStringList>

namespace kelpo::formula {

class IInteraction {
 public:
  virtual ~IInteraction() = default;
  virtual void showMessage(const QString& text) = 0;
};

// Keeps every message in order; nobody is asked anything.
class HeadlessInteraction : public IInteraction {
 public:
  void showMessage(const QString& text) override { messages_.append(text); }
  const QStringList& messages() const { return messages_; }
  void clear() { messages_.clear(); }

 private:
  QStringList messages_;
};

}  // namespace kelpo::formula
