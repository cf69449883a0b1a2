// The abstract code-and-name item that list entries carry, and small list
// functions.
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/StringList.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <variant>
#include <vector>

namespace kelpo::core {

class TItemBase {
 public:
  virtual ~TItemBase() = default;
  virtual QString getCodigo() const = 0;
  virtual QString getNome() const = 0;
};

// Lists own the objects of their entries; this drops every object (a
// failure of one does not stop the others) and clears the list.
void freeListItems(rtl::TStringList* lista);
inline void freeListItems(rtl::TStringList& lista) {
  freeListItems(&lista);
}

// One argument of a mixed argument list.
using TVarRec =
    std::variant<std::monostate, int32_t, int64_t, bool, double, rtl::Currency, QChar, QString, const void*>;
// Integers as decimal text, booleans "1"/"0", floats and currency with the
// program's format settings, characters and texts as they are; anything
// else (pointers, objects) as the empty text.
QStringList ArrayOfConstToArrayOfString(const std::vector<TVarRec>& values);

}  // namespace kelpo::core
