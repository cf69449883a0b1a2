#include "fixtures/TestDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/PgTypes.h"

#include <gtest/gtest.h>

namespace kelpo::db {
namespace {

using rtl::Currency;
using rtl::Variant;
using T = Variant::Type;

TEST(ConnectionQuery, RepeatedMarkersBindByNameInTextOrder) {
  test::ScratchSchema db;
  ResultSet r = db.connection().Query("select :a::int8 as a, :b as b, :A::int8 + 1 as c",
                                      Params{{"a", 7}, {"B", "x"}, {"unused", 1}});
  ASSERT_EQ(r.rows.size(), 1u);
  EXPECT_EQ(r.columns[0].name, "a");
  EXPECT_EQ(r.rows[0][0], Variant(int64_t(7)));
  EXPECT_EQ(r.rows[0][1], Variant("x"));
  EXPECT_EQ(r.rows[0][2], Variant(int64_t(8)));

  // Integers reach functions taking int as well as bigint columns and arithmetic.
  r = db.connection().Query("select lpad('x', :n, '-'), :big * 2, make_date(2020, :n, 1) = date '2020-03-01'",
                            Params{{"n", 3}, {"big", int64_t(5'000'000'000)}});
  EXPECT_EQ(r.rows[0][0], Variant("--x"));
  EXPECT_EQ(r.rows[0][1], Variant(int64_t(10'000'000'000)));
  EXPECT_TRUE(r.rows[0][2].toBool());

  // Unnamed values take the markers in order, a repeated name included.
  Params positional;
  positional.add(1).add(2).add(3).add(99);
  r = db.connection().Query("select :a + :b + 10 * :a", positional);
  EXPECT_EQ(r.rows[0][0].toInt64(), 1 + 2 + 30);
}

TEST(ConnectionQuery, MissingValueIsAUsageErrorNamingTheMarker) {
  test::ScratchSchema db;
  try {
    db.connection().Query("select :present, :absent", Params{{"present", 1}});
    FAIL() << "no error";
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.kind(), EDatabaseError::Kind::Usage);
    EXPECT_TRUE(e.Message().contains("absent")) << e.what();
  }
}

TEST(ConnectionQuery, EmptyTextIsNullBothWays) {
  test::ScratchSchema db;
  Connection& c = db.connection();
  c.Execute("create table t (id int, s varchar(10), f char(4))");
  c.Execute("insert into t values (:id, :s, :f)", Params{{"id", 1}, {"s", ""}, {"f", "ab"}});
  c.Execute("insert into t values (2, 'x', 'y')");
  EXPECT_EQ(c.Execute("update t set id = id + 10 where id > :n", Params{{"n", 0}}), 2);
  EXPECT_EQ(c.Query("update t set id = id - 10 returning id").rowsAffected, 2);
  c.Execute("delete from t where id = 2");
  ResultSet r = c.Query("select s is null, s, f from t");
  EXPECT_TRUE(r.rows[0][0].toBool());
  EXPECT_TRUE(r.rows[0][1].isNull());
  EXPECT_EQ(r.rows[0][1].toString(), "");
  EXPECT_EQ(r.rows[0][2].toString(), "ab  ");  // char(n) is never trimmed
  EXPECT_EQ(r.columns[1].size, 10);
  EXPECT_EQ(r.columns[2].size, 4);
  EXPECT_EQ(r.columns[1].type, T::String);
}

TEST(ConnectionQuery, OptionalFiltersTakeTextAndNullAndTextWithNulIsRefused) {
  test::ScratchSchema db;
  Connection& c = db.connection();
  c.Execute("create table t (id int, nome text)");
  c.Execute("insert into t values (1, 'Ana'), (2, 'Bia')");
  const QString sql = "select count(*) from t where (:p is null or nome = :p) and (:n is null or id = :n)";
  struct Case {
    Variant p, n;
    int64_t count;
  };
  const Case kCases[] = {{"Ana", Variant(), 1}, {Variant(), Variant(), 2}, {"", 2, 1}, {"Bia", 1, 0}};
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.p.toString().toStdString());
    EXPECT_EQ(c.Query(sql, Params{{"p", k.p}, {"n", k.n}}).rows.at(0).at(0).toInt64(), k.count);
  }
  // Elsewhere text still meets the column's type.
  EXPECT_EQ(c.Query("select count(*) from t where id = :id", Params{{"id", "2"}}).rows[0][0].toInt64(), 1);

  const QString withNul = QStringLiteral("Ana") + QChar(0) + QStringLiteral("anything");
  try {
    c.Query("select count(*) from t where nome = :n", Params{{"n", withNul}});
    FAIL() << "no error";
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.kind(), EDatabaseError::Kind::Usage);
  }
  EXPECT_THROW(c.Query("select 1 where 'a' = any(:l)", Params().setArray("l", {withNul})), EDatabaseError);
}

TEST(ConnectionQuery, NumericColumnsKeepOneTypeAndWholeNumbersStayExact) {
  test::ScratchSchema db;
  struct Case {
    const char* sql;
    T type;
    std::vector<Variant> values;
  };
  const Case kCases[] = {
      {"select x from (values (1.5::numeric), (0.00001)) v(x)", T::Float, {1.5, 0.00001}},
      {"select x from (values (1.5::numeric), (2)) v(x)",
       T::Currency,
       {Currency::fromRaw(15'000), Currency::fromRaw(20'000)}},
      {"select x::numeric(18) from (values (123456789012345678), (1)) v(x)",
       T::Integer,
       {int64_t(123'456'789'012'345'678), int64_t(1)}},
      {"select x::numeric(38) from (values (12345678901234567890::numeric(38)), (-1)) v(x)",
       T::String,
       {"12345678901234567890", "-1"}},
      {"select x::numeric(20,2) from (values (1.25), (123456789012345678.5)) v(x)",
       T::Float,
       {1.25, 123456789012345678.5}},
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.sql);
    const ResultSet r = db.connection().Query(k.sql);
    EXPECT_EQ(r.columns[0].type, k.type);
    ASSERT_EQ(r.rows.size(), k.values.size());
    for (size_t i = 0; i < k.values.size(); ++i) {
      EXPECT_EQ(r.rows[i][0].type(), k.type);
      EXPECT_EQ(r.rows[i][0], k.values[i]);
    }
  }
}

TEST(ConnectionQuery, ValuesRoundTripThroughEveryType) {
  test::ScratchSchema db;
  Connection& c = db.connection();
  c.Execute(
      "create table v (money numeric(15,4), small numeric(15,2), big bigint, flag boolean, bytes bytea, "
      "born oracle.date, stamp timestamp(3), real8 float8, wide numeric(20,6), txt text)");
  const QByteArray bytes("a\0b\0\xff", 5);
  const rtl::TDateTime born(-21'000.0);                                // 1842, before 1900
  const rtl::TDateTime stamp(45'000.0 + 12'345'678.0 / 86'400'000.0);  // 03:25:45.678
  const rtl::TDateTime withTime(45'321.0 + 0.75);                      // 18:00
  const struct {
    Variant money;
    Variant small;
    Variant big;
    Variant flag;
    Variant bytes;
    rtl::TDateTime born;
  } rows[] = {
      {Currency::fromRaw(12'345'678), Currency::fromRaw(-10'000), int64_t(9'007'199'254'740'993), true, bytes,
       born},
      {Currency::fromRaw(-1), Currency::fromRaw(1'234'500), int64_t(-1), false, QByteArray(), withTime},
  };
  for (const auto& row : rows) {
    c.Execute(
        "insert into v values (:money, :small, :big, :flag, :bytes, :born, :stamp, :real8, :wide, :txt)",
        Params{{"money", row.money},
               {"small", row.small},
               {"big", row.big},
               {"flag", row.flag},
               {"bytes", row.bytes},
               {"born", Variant::fromDateTime(row.born)},
               {"stamp", Variant::fromDateTime(stamp)},
               {"real8", 0.1},
               {"wide", 2.5},
               {"txt", "ação\ttab"}});
  }
  ResultSet r = c.Query("select * from v order by big desc");
  ASSERT_EQ(r.rows.size(), 2u);
  const T kTypes[] = {T::Currency, T::Currency, T::Integer, T::Boolean, T::Blob,
                      T::DateTime, T::DateTime, T::Float,   T::Float,   T::String};
  for (size_t i = 0; i < std::size(kTypes); ++i) EXPECT_EQ(r.columns[i].type, kTypes[i]) << i;
  EXPECT_EQ(r.columns[0].precision, 15);
  EXPECT_EQ(r.columns[0].scale, 4);
  EXPECT_EQ(r.columns[8].scale, 6);
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const Row& got = r.rows[i];
    EXPECT_EQ(got[0], rows[i].money);
    EXPECT_EQ(got[1], rows[i].small);
    EXPECT_EQ(got[2], rows[i].big);
    EXPECT_EQ(got[3], rows[i].flag);
    if (rows[i].bytes.toBlob().isEmpty())
      EXPECT_TRUE(got[4].isNull() || got[4].toBlob().isEmpty());
    else
      EXPECT_EQ(got[4], rows[i].bytes);
    EXPECT_EQ(got[5], Variant::fromDateTime(rows[i].born));
    EXPECT_EQ(got[6], Variant::fromDateTime(stamp));
    EXPECT_EQ(got[7], Variant(0.1));
    EXPECT_EQ(got[8], Variant(2.5));
    EXPECT_EQ(got[9], Variant("ação\ttab"));
  }
}

TEST(ConnectionQuery, ReadsNumericTimeAndIntervalForms) {
  test::ScratchSchema db;
  ResultSet r = db.connection().Query(
      "select 1234.5678::numeric, 0.00001::numeric, 123456789012345678901234567890::numeric(38), "
      "'13:30'::time, '1 day 02:30:00'::interval, date '1899-12-29', timestamp '0044-03-15 12:00' , "
      "42::int2, 'NaN'::float8, 'a'::name, '{\"k\": 1}'::json");
  const Row& row = r.rows.at(0);
  EXPECT_EQ(row[0], Variant(Currency::fromRaw(12'345'678)));
  EXPECT_EQ(row[1], Variant(0.00001));  // beyond 4 decimals: not money
  EXPECT_EQ(row[2], Variant("123456789012345678901234567890"));
  EXPECT_DOUBLE_EQ(row[3].toDateTime().dayNumber(), 13.5 / 24);
  EXPECT_DOUBLE_EQ(row[4].toDateTime().dayNumber(), 1 + 2.5 / 24);
  EXPECT_DOUBLE_EQ(row[5].toDateTime().dayNumber(), -1.0);
  EXPECT_EQ(row[6].type(), T::DateTime);
  EXPECT_EQ(row[7], Variant(int64_t(42)));
  EXPECT_TRUE(std::isnan(row[8].toDouble()));
  EXPECT_EQ(row[9], Variant("a"));
  EXPECT_EQ(row[10], Variant("{\"k\": 1}"));
}

TEST(ConnectionQuery, OracleDateKeepsItsTimeOfDay) {
  test::ScratchSchema db;
  Connection& c = db.connection();
  c.Execute("create table d (d oracle.date)");
  const rtl::TDateTime value(45'000.0 + (14 * 3600 + 5 * 60 + 6) / 86'400.0);
  c.Execute("insert into d values (:d)", Params{{"d", Variant::fromDateTime(value)}});
  ResultSet r =
      c.Query("select d, d + 1 as tomorrow from d where d = :d", Params{{"d", Variant::fromDateTime(value)}});
  ASSERT_EQ(r.rows.size(), 1u);
  EXPECT_EQ(r.columns[0].type, T::DateTime);
  EXPECT_DOUBLE_EQ(r.rows[0][0].toDateTime().dayNumber(), value.dayNumber());
  EXPECT_DOUBLE_EQ(r.rows[0][1].toDateTime().dayNumber(), (value + 1).dayNumber());
}

TEST(ConnectionQuery, ArraysBindAsOneParameter) {
  test::ScratchSchema db;
  Connection& c = db.connection();
  c.Execute("create table a (id int, s text)");
  c.Execute("insert into a values (1, 'x'), (2, 'a \"b\", {c}\\'), (3, 'NULL'), (4, null)");
  Params p;
  p.setArray("ids", {1, 3, 5});
  EXPECT_EQ(c.Query("select id from a where id = any(:ids) order by id", p).rows.size(), 2u);
  p = Params();
  p.setArray("texts", {"a \"b\", {c}\\", "NULL", "", Variant()});
  ResultSet r = c.Query("select id from a where s = any(:texts) order by id", p);
  ASSERT_EQ(r.rows.size(), 2u);
  EXPECT_EQ(r.rows[0][0].toInt64(), 2);
  EXPECT_EQ(r.rows[1][0].toInt64(), 3);
  r = c.Query("select array_length(:t::text[], 1), (:t::text[])[3] is null",
              p = Params().setArray("t", {"a", "b", ""}));
  EXPECT_EQ(r.rows[0][0].toInt64(), 3);
  EXPECT_TRUE(r.rows[0][1].toBool());
}

}  // namespace
}  // namespace kelpo::db
