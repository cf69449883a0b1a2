// dBase III/IV tables (.dbf, memo text in a .dbt beside them): character, numeric, float, date,
// logical and memo fields, the deleted flag of each record and the code-page byte of the
// header. Text is Windows-1252. A truncated or damaged file is refused with a clear error; the
// reader never reads outside what it was given.
#pragma once

#include "platform/rtl/Exception.h"
#include "platform/rtl/Variant.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <vector>

namespace kelpo::files {

class EDbfError : public rtl::Exception {
 public:
  using Exception::Exception;
};

struct DbfField {
  QString name;     // at most 10 characters, ASCII
  char type = 'C';  // C, N, F, D, L or M
  int length = 10;  // bytes in the record (D: 8, L: 1, M: 10)
  int decimals = 0;
};

// Values by field: C and M read as text (trailing blanks dropped), N and F as an integer when
// they have no decimals and as a float otherwise, D as a date, L as a boolean; blank is null.
struct DbfRecord {
  bool deleted = false;
  std::vector<rtl::Variant> values;
};

struct DbfTable {
  std::vector<DbfField> fields;
  std::vector<DbfRecord> records;
  quint8 codePage = 0x03;  // the language-driver byte; 0x03 is Windows ANSI (1252)
  QDate lastUpdate;

  int fieldIndex(const QString& name) const;  // ignoring case; -1 when absent
};

DbfTable ReadDbf(const QByteArray& dbf, const QByteArray& memo = {});
DbfTable ReadDbfFile(const QString& path);  // with the .dbt of the same name, when there is one

struct DbfBytes {
  QByteArray dbf;
  QByteArray memo;  // empty when no field is a memo
};
// EDbfError for a value that does not fit its field or a field that cannot be written.
DbfBytes WriteDbf(const DbfTable& table);
void WriteDbfFile(const QString& path, const DbfTable& table);

}  // namespace kelpo::files
