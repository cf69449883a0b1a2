#include "platform/db/SqlParams.h"

#include "platform/db/DatabaseError.h"

#include <gtest/gtest.h>

namespace kelpo::db {
namespace {

struct Case {
  const char* sql;
  const char* converted;
  QStringList names;
};

TEST(SqlParams, RewritesMarkersAndLeavesTheRestAlone) {
  const Case kCases[] = {
      {"select :a, :b, :a", "select $1, $2, $3", {"a", "b", "a"}},
      {"select x::text from t where y = :Y_1", "select x::text from t where y = $1", {"Y_1"}},
      {"select ':lit', 'it''s :x', :v", "select ':lit', 'it''s :x', $1", {"v"}},
      {"select E'\\' :x', :v", "select E'\\' :x', $1", {"v"}},
      {"select 1 -- :c\n, :v", "select 1 -- :c\n, $1", {"v"}},
      {"select /* :d /* :n */ :e */ :v", "select /* :d /* :n */ :e */ $1", {"v"}},
      {"select \"q:e\", \"a\"\":b\" from t", "select \"q:e\", \"a\"\":b\" from t", {}},
      {"do $$ begin v := :f; end $$; select :v", "do $$ begin v := :f; end $$; select $1", {"v"}},
      {"select $tag$ :f $ $$ $tag$, :v", "select $tag$ :f $ $$ $tag$, $1", {"v"}},
      {"begin v := 1; end", "begin v := 1; end", {}},
      {"select a[1:2], a$b:c from t", "select a[1:2], a$b$1 from t", {"c"}},
      {"select :a1, :_b, :", "select $1, $2, :", {"a1", "_b"}},
      {"select 'unterminated :x", "select 'unterminated :x", {}},
      {"do $é$ begin v := :f; end $é$; select :v", "do $é$ begin v := :f; end $é$; select $1", {"v"}},
      {"select a[lo:hi], a[ 1 :n], a[:i], a[f(x):n] from t",
       "select a[lo:hi], a[ 1 :n], a[$1], a[f(x):n] from t",
       {"i"}},
      {"select a$1, 'x $1', :v", "select a$1, 'x $1', $1", {"v"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.sql);
    ConvertedSql out = convertSqlParams(QString::fromUtf8(c.sql));
    EXPECT_EQ(out.text, QString::fromUtf8(c.converted));
    EXPECT_EQ(out.names, c.names);
    EXPECT_EQ(out.utf8, QByteArray(c.converted));
  }
}

TEST(SqlParams, NumbersNestedSelectsAndUnionsInTextOrder) {
  ConvertedSql out = convertSqlParams(
      "select :a, (select max(x) from t where t.y = :b and t.z in (select w from u where u.k = :c))\n"
      "from v where v.q = :d\nunion all select :e, 1 from dual where :a = 1");
  EXPECT_EQ(out.names, (QStringList{"a", "b", "c", "d", "e", "a"}));
  EXPECT_TRUE(out.text.contains("t.y = $2")) << out.text.toStdString();
  EXPECT_TRUE(out.text.contains("u.k = $3"));
  EXPECT_TRUE(out.text.endsWith("where $6 = 1"));
}

TEST(SqlParams, MarkersTestedForNullAreFlaggedForAType) {
  ConvertedSql out = convertSqlParams("select 1 where (:p is null or c = :p) and :q IS  NOT NULL and :r = 1");
  EXPECT_EQ(out.typed, (std::vector<bool>{true, false, true, false}));
}

TEST(SqlParams, RefusesMixingNamedAndPositionalMarkers) {
  EXPECT_THROW(convertSqlParams("select $1, :a"), EDatabaseError);
  EXPECT_EQ(convertSqlParams("select $1").text, "select $1");
}

TEST(SqlParams, CacheReturnsTheSameConversion) {
  auto first = cachedSqlParams("select :cached");
  auto second = cachedSqlParams("select :cached");
  EXPECT_EQ(first.get(), second.get());
  EXPECT_EQ(first->text, "select $1");
  // Long statements are converted each time, not kept.
  const QString longSql = "select :a, '" + QString(20000, 'x') + "'";
  EXPECT_NE(cachedSqlParams(longSql).get(), cachedSqlParams(longSql).get());
  EXPECT_EQ(cachedSqlParams(longSql)->names, QStringList{"a"});
}

}  // namespace
}  // namespace kelpo::db
