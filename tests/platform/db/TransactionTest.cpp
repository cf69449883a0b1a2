#include "fixtures/TestDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"

#include <gtest/gtest.h>

namespace kelpo::db {
namespace {

int64_t count(Connection& c, const QString& where = "true") {
  return c.Query("select count(*) from t where " + where).rows.at(0).at(0).toInt64();
}

class Transactions : public ::testing::Test {
 protected:
  void SetUp() override { c.Execute("create table t (id int primary key)"); }
  test::ScratchSchema db;
  Connection& c = db.connection();
};

TEST_F(Transactions, InnerFailureRolledBackKeepsOuterWork) {
  c.BeginTrans();
  c.Execute("insert into t values (1)", {});
  c.BeginTrans();
  EXPECT_EQ(c.TransactionLevel(), 2);
  c.Execute("insert into t values (2)", {});
  EXPECT_THROW(c.Execute("insert into t values (1)", {}), EDatabaseError);
  c.RollbackTrans();
  c.Execute("insert into t values (3)", {});
  c.CommitTrans();
  EXPECT_FALSE(c.InTransaction());

  Connection other(db.params());
  EXPECT_EQ(count(other), 2);
  EXPECT_EQ(count(other, "id in (1, 3)"), 2);
}

TEST_F(Transactions, NestedCommitReleasesAndOuterRollbackUndoesAll) {
  c.BeginTrans();
  c.BeginTrans();
  c.Execute("insert into t values (1)", {});
  c.CommitTrans();
  EXPECT_TRUE(c.InTransaction());
  c.RollbackTrans();
  EXPECT_EQ(count(c), 0);
  EXPECT_THROW(c.CommitTrans(), EDatabaseError);
}

TEST_F(Transactions, FailedStatementLeavesConnectionUsableAfterRollback) {
  c.BeginTrans();
  EXPECT_THROW(c.Execute("select 1/0", {}), EDatabaseError);
  EXPECT_THROW(c.Query("select 1"), EDatabaseError);  // aborted until the rollback
  c.RollbackTrans();
  EXPECT_EQ(c.Query("select 1").rows.at(0).at(0).toInt64(), 1);
}

TEST_F(Transactions, CommitOfAFailedTransactionIsAnError) {
  c.BeginTrans();
  c.Execute("insert into t values (1)", {});
  EXPECT_THROW(c.Execute("insert into t values (1)", {}), EDatabaseError);
  EXPECT_THROW(c.CommitTrans(), EDatabaseError);
  EXPECT_FALSE(c.InTransaction());
  EXPECT_EQ(count(c), 0);
}

TEST_F(Transactions, SavepointRollsBackUnlessReleased) {
  c.BeginTrans();
  {
    Savepoint sp(c);
    c.Execute("insert into t values (1)", {});
  }
  {
    Savepoint sp(c);
    c.Execute("insert into t values (2)", {});
    sp.release();
  }
  {
    Savepoint sp(c);
    EXPECT_THROW(c.Execute("insert into t values (2)", {}), EDatabaseError);
  }
  EXPECT_EQ(c.TransactionLevel(), 1);
  c.CommitTrans();
  EXPECT_EQ(count(c), 1);
  EXPECT_EQ(count(c, "id = 2"), 1);

  {
    Savepoint alone(c);  // opens and commits a transaction of its own
    EXPECT_TRUE(c.InTransaction());
    c.Execute("insert into t values (5)", {});
    alone.release();
  }
  EXPECT_FALSE(c.InTransaction());
  Connection other(db.params());
  EXPECT_EQ(count(other, "id = 5"), 1);
}

}  // namespace
}  // namespace kelpo::db
