// Pick lists of dictionary columns are named by their provider ("putSimNao");
// the library that owns the providers registers them here at start-up, so the
// dictionary never links the screens' code.
#pragma once

#include "platform/rtl/StringList.h"

#include <QString>
#include <functional>

namespace kelpo::core {

// Adds one line per allowed value: the caption, with an item carrying the code.
using TProcedurePutField = std::function<void(rtl::TStringList& items)>;

void registerPickList(const QString& name, TProcedurePutField provider);
// The provider registered under `name` (exact), or an empty function.
TProcedurePutField findPickList(const QString& name);

}  // namespace kelpo::core
