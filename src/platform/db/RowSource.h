// Rows a dataset decodes when it first reads them (a query's result as the
// server sent it), instead of a decoded copy of every row up front.
#pragma once

#include "platform/rtl/Variant.h"

namespace kelpo::db {

class RowSource {
 public:
  virtual ~RowSource() = default;
  virtual int rowCount() const = 0;
  // The values of one row: the data fields, then the hidden values.
  virtual void readRow(int row, rtl::Variant* out) const = 0;
  virtual bool isNull(int row, int column) const = 0;  // column as in readRow
};

}  // namespace kelpo::db
