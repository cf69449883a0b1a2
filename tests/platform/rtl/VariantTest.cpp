#include "platform/rtl/Exception.h"
#include "platform/rtl/Variant.h"

#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

#include <type_traits>

using namespace kelpo::rtl;

TEST(Variant, ToStringWritesNumbersAndDatesTheBrazilianWay) {
  struct Case {
    Variant value;
    const char* expected;
  };
  const Case cases[] = {
      {Variant(), ""},
      {Variant(0.0), "0"},
      {Variant(4.99), "4,99"},
      {Variant(1.5), "1,5"},
      {Variant(Currency::fromRaw(49900)), "4,99"},
      {Variant(int64_t(-12)), "-12"},
      {Variant(true), "True"},
      {Variant(false), "False"},
      {Variant::fromDateTime(TDateTime(45292)), "01/01/2024"},
      {Variant::fromDateTime(TDateTime(45292) + EncodeTime(13, 5, 0, 0).dayNumber()), "01/01/2024 13:05:00"},
      {Variant("texto"), "texto"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(c.value.toString(), QString::fromUtf8(c.expected));
  }
}

TEST(Variant, Conversions) {
  EXPECT_EQ(Variant("4,5").toDouble(), 4.5);
  EXPECT_EQ(Variant("1.234,56").toCurrency().raw(), 12345600);
  EXPECT_EQ(Variant("12").toInt64(), 12);
  EXPECT_EQ(Variant(2.5).toInt64(), 2);
  EXPECT_EQ(Variant(3.5).toInt64(), 4);
  EXPECT_EQ(Variant(0.1).toCurrency().raw(), 1000);
  EXPECT_EQ(Variant("01/02/2024").toDateTime(), EncodeDate(2024, 2, 1));
  EXPECT_TRUE(Variant("true").toBool());
  EXPECT_TRUE(Variant(int64_t(5)).toBool());
  EXPECT_EQ(Variant().toInt64(), 0);
  EXPECT_EQ(Variant().toDateTime(), kNoDate);
  EXPECT_EQ(Variant().toString(), "");
  EXPECT_THROW(Variant("abc").toInt64(), EConvertError);
  EXPECT_THROW(Variant("abc").toDateTime(), EConvertError);
  EXPECT_THROW(Variant(QByteArray("x")).toDouble(), EConvertError);
  EXPECT_EQ(Variant(QByteArray("xy")).toBlob(), QByteArray("xy"));
}

TEST(Variant, EqualityNeedsTheSameTypeAndValue) {
  EXPECT_EQ(Variant(), Variant());
  EXPECT_EQ(Variant(1), Variant(int64_t(1)));
  EXPECT_NE(Variant(1), Variant(1.0));
  EXPECT_NE(Variant(), Variant(""));
  EXPECT_NE(Variant(1.0), Variant::fromDateTime(TDateTime(1.0)));
  EXPECT_EQ(Variant(1).type(), Variant::Type::Integer);
  EXPECT_EQ(Variant::fromDateTime(TDateTime(1)).type(), Variant::Type::DateTime);
}

namespace {

template <class T>
concept BecomesMoney = requires(T v) {
  Currency::fromDouble(v);
};

}  // namespace

// Money is never made from a date, neither by construction nor through the
// conversion from double.
static_assert(!std::is_constructible_v<Currency, TDateTime>);
static_assert(!BecomesMoney<TDateTime>);
static_assert(BecomesMoney<double>);

TEST(Variant, ADateStaysADate) {
  const TDateTime payday = EncodeDate(2024, 3, 5) + 0.5;
  const Variant fromDate(payday);
  EXPECT_EQ(fromDate.type(), Variant::Type::DateTime);
  EXPECT_EQ(fromDate, Variant::fromDateTime(payday));
  EXPECT_EQ(fromDate.toDateTime(), payday);
  EXPECT_EQ(fromDate.toString(), "05/03/2024 12:00:00");
  EXPECT_NE(fromDate, Variant(payday.dayNumber()));
  EXPECT_EQ(Variant(payday.dayNumber()).type(), Variant::Type::Float);
  Variant assigned;
  assigned = payday;
  EXPECT_EQ(assigned.type(), Variant::Type::DateTime);
}
