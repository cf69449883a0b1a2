// A combo box whose items carry images: what it stands for is the position
// of the chosen item, not its text.
#pragma once

#include <QComboBox>

namespace kelpo::widgets {

class ComboBoxEx : public QComboBox {
  Q_OBJECT

 public:
  explicit ComboBoxEx(QWidget* parent = nullptr);
};

}  // namespace kelpo::widgets
