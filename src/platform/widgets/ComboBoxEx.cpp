#include "platform/widgets/ComboBoxEx.h"

namespace kelpo::widgets {

ComboBoxEx::ComboBoxEx(QWidget* parent) : QComboBox(parent) {}

}  // namespace kelpo::widgets
