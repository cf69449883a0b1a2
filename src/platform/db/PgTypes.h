// How values travel between Variant and the server's text forms: the type
// of a result column, decoding a cell, and the text of a value sent as a
// parameter, an array element or a COPY field.
#pragma once

#include "platform/rtl/Variant.h"

#include <QByteArray>
#include <vector>

namespace kelpo::db::pg {

// Built-in type OIDs (fixed by the server's catalog).
inline constexpr unsigned kBool = 16, kBytea = 17, kChar = 18, kName = 19, kInt8 = 20, kInt2 = 21, kInt4 = 23,
                          kText = 25, kOid = 26, kJson = 114, kXml = 142, kFloat4 = 700, kFloat8 = 701,
                          kBpchar = 1042, kVarchar = 1043, kDate = 1082, kTime = 1083, kTimestamp = 1114,
                          kTimestampTz = 1184, kInterval = 1186, kTimeTz = 1266, kNumeric = 1700,
                          kUuid = 2950, kJsonb = 3802;

// How the cells of one result column are decoded.
enum class Decoder { Text, Integer, Float, Numeric, Boolean, Date, Timestamp, Time, Interval, Bytea };

struct ColumnType {
  Decoder decoder = Decoder::Text;
  rtl::Variant::Type type = rtl::Variant::Type::String;
  int size = 0;       // declared length of varchar(n)/char(n)
  int precision = 0;  // numeric(p,s)
  int scale = 0;
};

// `dateOid` is the OID of the Oracle-style date type, read at connect.
ColumnType columnType(unsigned typeOid, int typeModifier, unsigned dateOid);

// A non-null cell in text format.
rtl::Variant decodeCell(Decoder decoder, const char* text, int length);

// Text forms of values as the server reads them: dot as the decimal point,
// dates as "yyyy-mm-dd hh:mm:ss.zzz".
void appendTimestamp(QByteArray& out, rtl::TDateTime value);
void appendCurrency(QByteArray& out, rtl::Currency value);
void appendDouble(QByteArray& out, double value);
void appendInt64(QByteArray& out, int64_t value);
void appendByteaHex(QByteArray& out, const QByteArray& bytes);  // "\x0a1b..."

// The array literal of a list of values ("{"1","a b",NULL}"); empty text is NULL.
QByteArray arrayLiteral(const std::vector<rtl::Variant>& values);

// TDateTime of a day (days since 30/12/1899) and milliseconds into it.
rtl::TDateTime composeDateTime(int64_t day, int64_t msOfDay);

}  // namespace kelpo::db::pg
