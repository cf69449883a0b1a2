#include "core/base/StrPointer.h"
#include "core/base/StringTokenizer.h"
#include "core/base/uFuncoesExtras.h"
#include "core/base/uStrList.h"

#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace kelpo::core;
using kelpo::rtl::Currency;

TEST(StringPointerList, SortedUniqueKeys) {
  TStringPointerList list(2, 1);
  int a = 1, b = 2, c = 3;
  list.add(u"b"_qs, &b);
  list.add(u"a"_qs, &a);
  EXPECT_EQ(list.add(u"c"_qs, &c), 2);
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.itemOf(0).str, u"a");
  EXPECT_EQ(list.itemOf(1).ptr, &b);
  EXPECT_EQ(list.itemOf(2).str, u"c");
  try {
    list.add(u"a"_qs, &c);
    FAIL();
  } catch (const kelpo::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), u"Item 'a' existente na lista");
  }
  EXPECT_EQ(list.Count(), 3);
  try {
    list.itemOf(3);
    FAIL();
  } catch (const kelpo::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), u"Item '3' não contido na lista");
  }
  int idx = -1;
  EXPECT_FALSE(list.find(u"bb", idx));
  EXPECT_EQ(idx, 2);  // where it would go
  EXPECT_TRUE(list.remove(u"b"));
  EXPECT_FALSE(list.remove(5));
  EXPECT_EQ(list.indexOf(u"c"), 1);
  list.clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Capacity(), 5);
}

TEST(NumericMaps, RepeatedKeysSumTheirValues) {
  TStringIntegerList ints(1, 1);
  const int first = ints.add(u"A"_qs, 2);
  ints.add(u"B"_qs, 1);
  EXPECT_EQ(ints.add(u"A"_qs, 3), first);
  EXPECT_EQ(ints.Count(), 2);
  EXPECT_EQ(ints.itemOf(0).value, 5);

  TStringCurrencyList money;
  money.add(u"fp"_qs, Currency::fromRaw(1'0001));  // 1.0001
  money.add(u"fp"_qs, Currency::fromRaw(2'5000));
  money.add(u"Ab"_qs, Currency(7));  // byte order: upper case first
  EXPECT_EQ(money.itemOf(0).str, u"Ab");
  EXPECT_EQ(money.itemOf(1).value, Currency::fromRaw(3'5001));
  EXPECT_THROW(money.itemOf(-1), kelpo::rtl::Exception);
  TStrList& base = money;
  EXPECT_TRUE(base.exists(u"fp"));
  EXPECT_TRUE(base.remove(u"fp"));
  EXPECT_EQ(base.indexOf(u"fp"), -1);
  base.setCapacity(50);
  base.clear();
  EXPECT_EQ(base.Capacity(), 5);
}

TEST(StringTokenizer, SplitsAtTheDelimiter) {
  struct Case {
    QString text, delimiter;
    TStringToken mode;
    bool withDelimiter, withEmpty;
    QStringList expected;
  };
  const Case cases[] = {
      {u"999\\.999\\.9999"_qs,
       u"\\."_qs,
       stCaseInsensitive,
       false,
       false,
       {u"999"_qs, u"999"_qs, u"9999"_qs}},
      {u"a;;b"_qs, u";"_qs, stCaseSensitive, false, false, {u"a"_qs, u"b"_qs}},
      {u"a;;b"_qs, u";"_qs, stCaseSensitive, false, true, {u"a"_qs, u""_qs, u"b"_qs}},
      {u"a;b;"_qs, u";"_qs, stCaseSensitive, false, false, {u"a"_qs, u"b"_qs}},
      {u"a;b;"_qs, u";"_qs, stCaseSensitive, false, true, {u"a"_qs, u"b"_qs, u""_qs}},
      {u"aXbxc"_qs, u"x"_qs, stCaseInsensitive, false, false, {u"a"_qs, u"b"_qs, u"c"_qs}},
      {u"aXbxc"_qs, u"x"_qs, stCaseSensitive, false, false, {u"aXb"_qs, u"c"_qs}},
      {u"a+b"_qs, u"+"_qs, stCaseSensitive, true, false, {u"a"_qs, u"+"_qs, u"b"_qs}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    EXPECT_EQ(TStringTokenizer(c.text, c.delimiter, c.mode, c.withDelimiter, c.withEmpty).getTokens(),
              c.expected);
  }
}

TEST(ListFunctions, FreeItemsAndMixedArguments) {
  auto shared = std::make_shared<int>(1);
  kelpo::rtl::TStringList list;
  list.AddObject(u"a"_qs, shared);
  list.AddObject(u"b"_qs, 5);
  freeListItems(list);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(shared.use_count(), 1);  // the list let go of its object
  freeListItems(nullptr);

  int x = 0;
  EXPECT_EQ(ArrayOfConstToArrayOfString({int32_t(-3),
                                         int64_t(1) << 40,
                                         true,
                                         false,
                                         1.5,
                                         Currency::fromRaw(4'9900),
                                         QChar(u'z'),
                                         u"texto"_qs,
                                         static_cast<const void*>(&x),
                                         {}}),
            (QStringList{u"-3"_qs, u"1099511627776"_qs, u"1"_qs, u"0"_qs, u"1,5"_qs, u"4,99"_qs, u"z"_qs,
                         u"texto"_qs, u""_qs, u""_qs}));
}
