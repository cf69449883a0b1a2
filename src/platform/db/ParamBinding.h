// The values of a converted statement's markers in the arrays libpq takes.
#pragma once

#include "platform/db/Params.h"

#include <QByteArray>
#include <QStringList>
#include <vector>

namespace kelpo::db {

struct BoundParams {
  std::vector<QByteArray> storage;  // texts the pointers below refer to
  std::vector<const char*> values;  // null for NULL
  std::vector<int> lengths;
  std::vector<int> formats;     // 0 text, 1 binary
  std::vector<unsigned> types;  // 0 lets the server infer the type
  int count() const { return int(values.size()); }
};

// Each marker takes the value of its name; markers that no name matches take
// the unnamed values in order. EDatabaseError (Usage) names a marker without
// a value, and text holding a NUL character (the server would cut it there).
// Text and NULL of a marker flagged in `typed` go as text; elsewhere text
// goes untyped so that the server reads it as the column or operand it meets.
BoundParams bindParams(const QStringList& markers, const Params& params, const std::vector<bool>& typed = {});

}  // namespace kelpo::db
