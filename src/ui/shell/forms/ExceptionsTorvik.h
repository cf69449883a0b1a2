// Turns the common conversion and validation failures of data-aware edits
// and grids into short messages, or silently empties a date or time edit
// left blank, instead of the raw failure. The module windows route their
// unhandled failures here while they are open.
#pragma once

#include "platform/rtl/Exception.h"

#include <exception>

class QObject;

namespace kelpo::ui::shell {

// An edit mask refused the text of its edit.
class EDBEditError : public rtl::Exception {
 public:
  using rtl::Exception::Exception;
};

// True when handled here (a short message or a silent clear); false leaves
// the failure to the program's standard display. Only the exact classes
// count: a subclass gets the standard display.
bool ApplicationException(QObject* sender, const std::exception& e);

}  // namespace kelpo::ui::shell
