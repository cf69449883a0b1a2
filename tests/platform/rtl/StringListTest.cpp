#include "platform/rtl/StringList.h"

#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

using namespace kelpo::rtl;

namespace {

QStringList all(const TStringList& l) {
  QStringList out;
  for (int i = 0; i < l.Count(); ++i) out << l[i];
  return out;
}

}  // namespace

TEST(StringList, NameValuePairs) {
  TStringList l;
  l.Add(u"Schema=kelpo"_qs);
  l.Add(u"Host=localhost"_qs);
  l.Add(u"no separator"_qs);
  l.Add(u"Empty="_qs);
  EXPECT_EQ(l.Values(u"schema"), "kelpo");  // names ignore case by default
  EXPECT_EQ(l.Values(u"missing"), "");
  EXPECT_EQ(l.Names(1), "Host");
  EXPECT_EQ(l.Names(2), "");
  EXPECT_EQ(l.ValueFromIndex(0), "kelpo");
  EXPECT_EQ(l.IndexOfName(u"EMPTY"), 3);
  l.SetValue(u"Host", u"db"_qs);
  EXPECT_EQ(l[1], "Host=db");
  l.SetValue(u"Port", u"5432"_qs);
  EXPECT_EQ(l[4], "Port=5432");
  l.SetValue(u"Host", QString());  // an empty value removes the entry
  EXPECT_EQ(l.IndexOfName(u"Host"), -1);
  l.SetCaseSensitive(true);
  EXPECT_EQ(l.Values(u"schema"), "");
}

TEST(StringList, SortedListsKeepByteOrderAndApplyTheDuplicatesRule) {
  TStringList l;
  l.SetCaseSensitive(true);
  l.SetSorted(true);
  for (const char* s : {"b", "a", "B", "é", "z", "a"}) l.Add(QString::fromUtf8(s));
  EXPECT_EQ(all(l), (QStringList{"B", "a", "b", "z", "é"}));  // dupIgnore dropped the second "a"
  int index;
  EXPECT_TRUE(l.Find(u"b", index));
  EXPECT_EQ(index, 2);
  EXPECT_FALSE(l.Find(u"c", index));
  EXPECT_EQ(index, 3);
  EXPECT_THROW(l.Insert(0, u"x"_qs), EStringListError);

  l.SetDuplicates(TDuplicates::dupError);
  EXPECT_THROW(l.Add(u"a"_qs), EStringListError);
  l.SetDuplicates(TDuplicates::dupAccept);
  l.Add(u"a"_qs);
  EXPECT_EQ(l.Count(), 6);

  TStringList ci;
  ci.SetSorted(true);
  for (const char* s : {"b", "A", "a", "C"}) ci.Add(QString::fromUtf8(s));
  EXPECT_EQ(all(ci), (QStringList{"A", "b", "C"}));  // "a" equals "A" ignoring case
}

TEST(StringList, ObjectsTravelWithTheirStrings) {
  TStringList l;
  l.SetSorted(true);
  l.AddObject(u"b"_qs, 2);
  l.AddObject(u"a"_qs, 1);
  EXPECT_EQ(l.Object<int>(0), 1);
  EXPECT_EQ(l.Object<int>(1), 2);
  EXPECT_FALSE(l.Objects(0).type() == typeid(void));
  l.Delete(0);
  EXPECT_EQ(l.Object<int>(0), 2);
  EXPECT_THROW(l.Delete(5), EStringListError);
}

TEST(StringList, TextForms) {
  TStringList l;
  l.SetText(u"one\r\ntwo\nthree\rfour\r\n");
  EXPECT_EQ(all(l), (QStringList{"one", "two", "three", "four"}));
  EXPECT_EQ(l.Text(), "one\r\ntwo\r\nthree\r\nfour\r\n");

  struct Case {
    const char* comma;
    QStringList items;
  };
  const Case cases[] = {
      {"a,b,c", {"a", "b", "c"}},
      {"a b,\"c,d\",\"say \"\"hi\"\"\"", {"a", "b", "c,d", "say \"hi\""}},
      {" a , b ", {"a", "b"}},
      {"a,", {"a", ""}},
      {"\"\"", {""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.comma);
    l.SetCommaText(QString::fromUtf8(c.comma));
    EXPECT_EQ(all(l), c.items);
  }
  l.Clear();
  for (const char* s : {"plain", "with space", "q\"uote", ""}) l.Add(QString::fromUtf8(s));
  EXPECT_EQ(l.CommaText(), "plain,\"with space\",\"q\"\"uote\",");

  TStringList d;
  d.Delimiter = u';';
  d.StrictDelimiter = true;
  d.SetDelimitedText(u" a b ;c;;");
  EXPECT_EQ(all(d), (QStringList{" a b ", "c", "", ""}));
  EXPECT_EQ(d.DelimitedText(), " a b ;c;;");
}

TEST(StringList, FilesAreWindows1252WithCrLf) {
  QTemporaryDir dir;
  QString path = dir.filePath("list.txt");
  TStringList l;
  l.Add(u"Ação"_qs);
  l.Add(u"€"_qs);
  l.SaveToFile(path);
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("A\xE7\xE3o\r\n\x80\r\n"));
  TStringList back;
  back.LoadFromFile(path);
  EXPECT_EQ(all(back), all(l));
  l.SaveToFile(path, TextEncoding::Utf8);
  back.LoadFromFile(path, TextEncoding::Utf8);
  EXPECT_EQ(all(back), all(l));
  EXPECT_THROW(back.LoadFromFile(dir.filePath("missing.txt")), EInOutError);
}
