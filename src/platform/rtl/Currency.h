// Money as the run-time library keeps it: a 64-bit integer scaled by 10,000.
// Every operator rounds its result at the 4th decimal, ties to even. Money
// never passes through double; conversions from double exist for the edges
// (user input already parsed, library calls) and round the same way.
#pragma once

#include <QString>
#include <compare>
#include <cstdint>
#include <optional>

namespace kelpo::rtl {

class Currency {
 public:
  static constexpr int64_t kScale = 10000;

  constexpr Currency() = default;
  constexpr Currency(int value) : raw_(int64_t(value) * kScale) {}  // NOLINT: implicit, as 1 is money
  static constexpr Currency fromRaw(int64_t raw) {
    Currency c;
    c.raw_ = raw;
    return c;
  }
  static Currency fromInt64(int64_t value);           // EMathError on overflow
  static Currency fromDouble(double value);           // rounded at the 4th decimal, ties to even
  static Currency fromLongDouble(long double value);  // same rule; for one-statement expressions
  // Accepts "1234,5", "1.234,50", "-0,01", "1234.5" (a lone dot with up to 4
  // decimals and no comma is a decimal point), surrounding blanks. More than
  // 4 decimals round ties to even. Empty or malformed text gives nullopt.
  static std::optional<Currency> fromString(QStringView text);

  constexpr int64_t raw() const { return raw_; }
  double toDouble() const;
  long double toLongDouble() const;
  // Shortest form with decimal comma, as CurrToStr writes it: "0", "4,99", "-1,5".
  QString toString() const;

  // Rounds to `decimals` (0..4) places.
  enum class Rounding { HalfEven, HalfAwayFromZero, Truncate };
  Currency rounded(int decimals, Rounding mode = Rounding::HalfEven) const;
  int64_t truncatedToInt() const { return raw_ / kScale; }

  Currency operator-() const { return fromRaw(-raw_); }
  friend Currency operator+(Currency a, Currency b);
  friend Currency operator-(Currency a, Currency b);
  friend Currency operator*(Currency a, Currency b);
  friend Currency operator/(Currency a, Currency b);  // EMathError on division by zero
  Currency& operator+=(Currency o) { return *this = *this + o; }
  Currency& operator-=(Currency o) { return *this = *this - o; }
  Currency& operator*=(Currency o) { return *this = *this * o; }
  Currency& operator/=(Currency o) { return *this = *this / o; }
  friend constexpr auto operator<=>(Currency a, Currency b) = default;
  friend constexpr bool operator==(Currency a, Currency b) = default;

 private:
  int64_t raw_ = 0;
};

}  // namespace kelpo::rtl
