// The database server's clock, as formulas read it. Messages to the user go
// through the thread context's interaction (core/base/Contexto.h).
#pragma once

#include "platform/rtl/DateTime.h"

#include <functional>

namespace kelpo::formula {

// Installed in core::ganchos() by a program connected to a database: asks the
// server, on the thread context's connection, for its date and time.
struct TGanchoRelogioServidor {
  std::function<rtl::TDateTime()> agora;
};

// The server's date and time; the program's own clock without the hook.
rtl::TDateTime serverDateTime();

}  // namespace kelpo::formula
