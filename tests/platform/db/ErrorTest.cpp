#include "fixtures/TestDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/PgError.h"

#include <gtest/gtest.h>

namespace kelpo::db {
namespace {

using Kind = EDatabaseError::Kind;

EDatabaseError errorOf(Connection& c, const QString& sql) {
  try {
    c.Execute(sql, {});
  } catch (const EDatabaseError& e) {
    return e;
  }
  return EDatabaseError("no error", Kind::Other);
}

TEST(DatabaseErrors, CarryTheirClassFromTheServer) {
  test::ScratchSchema db;
  Connection& c = db.connection();
  c.Execute(
      "create table p (id int primary key);"
      "create table f (id int references p, n numeric(3), s varchar(2), k int not null default 0 check (k >= "
      "0));"
      "insert into p values (1);"
      "create function boom() returns void language plpgsql as $$ begin "
      "raise exception '-20081: texto' using detail = 'mais'; end $$;"
      "create function boom2() returns void language plpgsql as $$ begin "
      "raise exception using errcode = 'P0001', message = '-20999: outro'; end $$;");

  const struct {
    const char* sql;
    Kind kind;
    const char* state;
  } kCases[] = {
      {"insert into p values (1)", Kind::UniqueViolation, "23505"},
      {"insert into f (id) values (9)", Kind::ForeignKeyViolation, "23503"},
      {"insert into f (k) values (null)", Kind::NotNullViolation, "23502"},
      {"insert into f (k) values (-1)", Kind::CheckViolation, "23514"},
      {"insert into f (n) values (1000)", Kind::NumericOverflow, "22003"},
      {"insert into f (s) values ('abc')", Kind::ValueTooLong, "22001"},
      {"selec 1", Kind::Syntax, "42601"},
      {"select * from missing_table", Kind::Syntax, "42P01"},
      {"select 1/0", Kind::Other, "22012"},
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.sql);
    EDatabaseError e = errorOf(c, k.sql);
    EXPECT_EQ(e.kind(), k.kind) << e.what();
    EXPECT_EQ(e.sqlState(), k.state);
    EXPECT_EQ(e.applicationCode(), 0);
  }
  EXPECT_TRUE(errorOf(c, "insert into p values (1)").isUniqueViolation());
  EDatabaseError fk = errorOf(c, "insert into f (id) values (9)");
  EXPECT_TRUE(fk.isForeignKeyViolation());
  EXPECT_TRUE(fk.Message().contains("\n")) << "DETAIL follows the message";

  EDatabaseError app = errorOf(c, "select boom()");
  EXPECT_EQ(app.kind(), Kind::Application);
  EXPECT_EQ(app.applicationCode(), -20081);
  EXPECT_EQ(app.Message(), "-20081: texto\nmais");
  EXPECT_EQ(errorOf(c, "select boom2()").applicationCode(), -20999);
}

TEST(DatabaseErrors, LockNotAvailable) {
  test::ScratchSchema db;
  Connection& c = db.connection();
  c.Execute("create table l (id int); insert into l values (1)");
  c.BeginTrans();
  c.Query("select * from l for update");
  Connection other(db.params());
  other.BeginTrans();
  EXPECT_EQ(errorOf(other, "select * from l for update nowait").kind(), Kind::LockNotAvailable);
  other.RollbackTrans();
  c.RollbackTrans();
}

TEST(DatabaseErrors, ApplicationCodeOnlyInItsRange) {
  const struct {
    const char* message;
    int code;
  } kCases[] = {{"-20081: texto", -20081}, {"-20000", -20000}, {"-20999:x", -20999}, {"-21000: x", 0},
                {"-2008: x", 0},           {"-200811: x", 0},  {"x -20081", 0},      {"20081: x", 0}};
  for (const auto& k : kCases) EXPECT_EQ(applicationCodeOf(k.message), k.code) << k.message;
}

}  // namespace
}  // namespace kelpo::db
