// Value lists of the asynchronous-process table: its status and whether a
// process may be restarted.
#pragma once

#include "platform/rtl/StringList.h"

namespace kelpo::core {

enum TBrennProcessStatus { psQueued, psRunning, psCanceled, psFinished, psError, psInterrupted };

// Entries "0".."5", each carrying the item (number, status name).
void PutStatusProcAsync(rtl::TStringList& lista);
// Entries named after the choice, carrying ("0"/"1", name).
void PutReinicioProcAsync(rtl::TStringList& lista);

}  // namespace kelpo::core
