// The desktop program's main window: for now its title and the connection's status.
#pragma once

#include <QMainWindow>

namespace kelpo::core {

class TFormTorvik : public QMainWindow {
 public:
  TFormTorvik(const QString& versao, const QString& status, QWidget* parent = nullptr);
};

}  // namespace kelpo::core
