#include "platform/db/ResultRows.h"

#include <libpq-fe.h>

namespace kelpo::db {

ResultRows::ResultRows(pg_result* result, unsigned dateOid) : result_(result) {
  const int columnCount = PQnfields(result_);
  rows_ = PQntuples(result_);
  columns_.reserve(size_t(columnCount));
  decoders_.reserve(size_t(columnCount));
  for (int c = 0; c < columnCount; ++c) {
    const unsigned oid = PQftype(result_, c);
    const pg::ColumnType type = pg::columnType(oid, PQfmod(result_, c), dateOid);
    decoders_.push_back(type.decoder);
    columns_.push_back(Column{QString::fromUtf8(PQfname(result_, c)), type.type, oid, type.size,
                              type.precision, type.scale, PQftable(result_, c), PQftablecol(result_, c)});
  }
  for (int c = 0; c < columnCount; ++c)
    if (decoders_[size_t(c)] == pg::Decoder::Numeric) settleNumeric(c);
  const char* affected = PQcmdTuples(result_);
  rowsAffected_ = *affected ? QByteArray(affected).toLongLong() : rows_;
}

ResultRows::~ResultRows() {
  PQclear(result_);
}

void ResultRows::settleNumeric(int column) {
  for (int row = 0; row < rows_; ++row) {
    if (PQgetisnull(result_, row, column)) continue;
    if (value(row, column).type() == rtl::Variant::Type::Float) {
      decoders_[size_t(column)] = pg::Decoder::Float;
      columns_[size_t(column)].type = rtl::Variant::Type::Float;
      return;
    }
  }
}

void ResultRows::readMoneyAsFloat() {
  for (size_t c = 0; c < columns_.size(); ++c) {
    if (columns_[c].type != rtl::Variant::Type::Currency) continue;
    columns_[c].type = rtl::Variant::Type::Float;
    decoders_[c] = pg::Decoder::Float;
  }
}

bool ResultRows::isNull(int row, int column) const {
  return PQgetisnull(result_, row, column);
}

rtl::Variant ResultRows::value(int row, int column) const {
  if (PQgetisnull(result_, row, column)) return {};
  return pg::decodeCell(decoders_[size_t(column)], PQgetvalue(result_, row, column),
                        PQgetlength(result_, row, column));
}

void ResultRows::readRow(int row, rtl::Variant* out) const {
  for (int c = 0; c < int(columns_.size()); ++c) {
    if (PQgetisnull(result_, row, c)) continue;
    out[c] = pg::decodeCell(decoders_[size_t(c)], PQgetvalue(result_, row, c), PQgetlength(result_, row, c));
  }
}

}  // namespace kelpo::db
