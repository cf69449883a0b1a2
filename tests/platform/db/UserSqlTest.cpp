#include "platform/db/UserSql.h"

#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"

#include <gtest/gtest.h>

namespace kelpo::db {
namespace {

class UserSqlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    c().Execute("create table t (id bigint, nome text)");
    c().Execute("insert into t values (1, 'Ana'), (2, 'Bruno'), (3, 'Célia')");
  }
  Connection& c() { return schema_.connection(); }
  int64_t count() { return c().Query("select count(*) from t").rows.at(0).at(0).toInt64(); }
  QString refusal(const QString& sql, const UserSqlOptions& options = {}) {
    try {
      OpenUserSql(c(), sql, {}, options);
    } catch (const EUserSqlError& e) {
      return e.Message();
    }
    return QStringLiteral("<aceito>");
  }

  test::ScratchSchema schema_;
};

TEST_F(UserSqlTest, RefusesAnythingButOneQueryWithAClearMessage) {
  struct Case {
    const char* sql;
    const char* message;
  };
  const Case cases[] = {
      {"delete from t", "o comando \"delete\" não é aceito"},
      {"select 1; select 2", "Somente um comando SQL é permitido; o texto tem 2"},
      {"set statement_timeout = 0", "o comando \"set\" não é aceito"},
      {"  -- só comentário\n ; ", "O SQL está vazio"},
      {"select pg_advisory_lock(7)", "Bloqueios consultivos"},
      {"select \"PG_ADVISORY_LOCK\"(7)", "Bloqueios consultivos"},
      // Writes the text check cannot see are refused by the read-only transaction.
      {"with x as (delete from t returning id) select * from x", "não pode alterar dados"},
  };
  c().BeginTrans();
  c().Execute("insert into t values (4, 'Davi')");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sql);
    const QString message = refusal(c.sql);
    EXPECT_TRUE(message.contains(QString::fromUtf8(c.message))) << message;
    EXPECT_EQ(count(), 4);  // the caller's transaction goes on with its own work
  }
  c().CommitTrans();
  EXPECT_EQ(count(), 4);
  // Semicolons and keywords inside literals and comments are text, not statements.
  auto r = OpenUserSql(c(), "select ';delete' as x -- ; set\n;");
  EXPECT_EQ(r.rows->FieldByName("x").AsString(), ";delete");
}

TEST_F(UserSqlTest, ATimeOutCancelsTheQueryAndTheSessionKeepsItsSettings) {
  UserSqlOptions options;
  options.statementTimeoutMs = 200;
  EXPECT_TRUE(refusal("select pg_sleep(5)", options).contains("tempo limite"))
      << refusal("select 1", options);
  EXPECT_EQ(test::queryText(
                c(), "select current_setting('statement_timeout'), current_setting('transaction_read_only')"),
            "0,off");
}

TEST_F(UserSqlTest, BindsValuesAndStopsAtTheRowLimit) {
  UserSqlOptions options;
  options.rowLimit = 2;
  // A trailing comment does not swallow the limit's wrapping.
  auto r =
      OpenUserSql(c(), "select nome from t where id >= :desde order by id -- fim", {{"desde", 1}}, options);
  EXPECT_TRUE(r.truncated);
  ASSERT_EQ(r.rows->RecordCount(), 2);
  EXPECT_EQ(r.rows->FieldByName("nome").AsString(), "Ana");
  r = OpenUserSql(c(), "select nome from t where id >= :desde and :outro::text is null", {{"desde", 2}},
                  options);
  EXPECT_FALSE(r.truncated);
  EXPECT_EQ(r.rows->RecordCount(), 2);
  EXPECT_THROW(r.rows->Delete(), EUserSqlError);
  EXPECT_EQ(count(), 3);
}

// A session-level advisory lock taken where the text check cannot see it (SQL run from a string)
// would outlive the query and block a processing lock of the same key.
TEST_F(UserSqlTest, AdvisoryLocksTakenIndirectlyAreReleased) {
  c().Query("select pg_advisory_lock(99)");  // the caller's own lock stays
  auto r = OpenUserSql(c(),
                       "select query_to_xml('select pg_advisory_lock(42), pg_advisory_lock(42), "
                       "pg_advisory_lock_shared(5, -6)', false, false, '')::text as x");
  EXPECT_TRUE(r.rows->FieldByName("x").AsString().contains("pg_advisory_lock"));
  EXPECT_EQ(test::queryText(c(),
                            "select count(*) from pg_locks where locktype = 'advisory' and pid = "
                            "pg_backend_pid()"),
            "1");
  Connection other(schema_.params());
  EXPECT_EQ(test::queryText(other,
                            "select pg_try_advisory_lock(42), pg_try_advisory_lock(5, -6), "
                            "pg_try_advisory_lock(99)"),
            "True,True,False");
}

}  // namespace
}  // namespace kelpo::db
