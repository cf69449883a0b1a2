// A value of one field or parameter: null or one of the types the database
// and the screens exchange. Conversions follow the run-time library's
// variants: numbers as text use the shortest form with decimal comma
// ("0", "4,99", "1,5"); dates as text "dd/mm/yyyy", with " hh:nn:ss" when
// the value carries a time of day.
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <variant>

namespace kelpo::rtl {

class Variant {
 public:
  enum class Type { Null, Boolean, Integer, Float, Currency, String, DateTime, Blob };

  Variant() = default;
  Variant(bool v) : v_(v) {}
  Variant(int v) : v_(int64_t(v)) {}
  Variant(int64_t v) : v_(v) {}
  Variant(double v) : v_(v) {}
  Variant(Currency v) : v_(v) {}
  Variant(const QString& v) : v_(v) {}
  Variant(const char* v) : v_(QString::fromUtf8(v)) {}
  Variant(const QByteArray& v) : v_(v) {}
  Variant(TDateTime v) : v_(v) {}
  static Variant fromDateTime(TDateTime v) { return Variant(v); }  // same as Variant(v)

  Type type() const;
  bool isNull() const { return v_.index() == 0; }

  // Conversions raise EConvertError when the value cannot be read as asked;
  // null reads as false, 0, empty text or day 0; true reads as 1; text reads
  // as a number with decimal comma; floats read as integers round half to even.
  bool toBool() const;
  int64_t toInt64() const;
  double toDouble() const;
  Currency toCurrency() const;
  QString toString() const;
  TDateTime toDateTime() const;
  QByteArray toBlob() const;

  // Same type and value; null equals only null.
  friend bool operator==(const Variant& a, const Variant& b);

 private:
  using Storage =
      std::variant<std::monostate, bool, int64_t, double, Currency, QString, TDateTime, QByteArray>;
  Storage v_;
};

}  // namespace kelpo::rtl
