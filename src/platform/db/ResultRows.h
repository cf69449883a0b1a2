// The rows of one result kept as the server sent them: a cell is decoded
// when it is read. A dataset holds this instead of a decoded copy of every
// row, so opening a large result costs little more than receiving it.
#pragma once

#include "platform/db/Connection.h"
#include "platform/db/PgTypes.h"
#include "platform/db/RowSource.h"

#include <memory>
#include <vector>

struct pg_result;

namespace kelpo::db {

class ResultRows : public RowSource {
 public:
  // Takes the result; `dateOid` as for pg::columnType.
  ResultRows(pg_result* result, unsigned dateOid);
  ~ResultRows() override;
  ResultRows(const ResultRows&) = delete;
  ResultRows& operator=(const ResultRows&) = delete;

  int rowCount() const override { return rows_; }
  int columnCount() const { return int(columns_.size()); }
  const std::vector<Column>& columns() const { return columns_; }
  int64_t rowsAffected() const { return rowsAffected_; }

  bool isNull(int row, int column) const override;
  rtl::Variant value(int row, int column) const;
  void readRow(int row, rtl::Variant* out) const override;  // columnCount() values

  // Decimal columns read as floating point from now on (BCD off).
  void readMoneyAsFloat();

 private:
  // A numeric column without declared scale reads as money when every value
  // fits, else every value as floating point: one column, one type.
  void settleNumeric(int column);

  pg_result* result_;
  int rows_ = 0;
  int64_t rowsAffected_ = 0;
  std::vector<Column> columns_;
  std::vector<pg::Decoder> decoders_;
};

}  // namespace kelpo::db
