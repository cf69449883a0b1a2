#include "fixtures/TestDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"

#include <gtest/gtest.h>
#include <QCoreApplication>

namespace kelpo::db {
namespace {

using Kind = EDatabaseError::Kind;

TEST(Session, IsSetUpIndependentOfTheServer) {
  test::ScratchSchema db;
  Connection& c = db.connection();
  ResultSet r = c.Query(
      "select current_setting('application_name'), current_setting('search_path'), "
      "current_setting('lc_numeric'), current_setting('DateStyle'), current_setting('client_encoding'), "
      "pg_backend_pid(), current_schema(), current_setting('standard_conforming_strings')");
  const Row& row = r.rows.at(0);
  const QString expectedName = QStringLiteral("kelpo-tests %1 %2")
                                   .arg(QCoreApplication::applicationPid())
                                   .arg(QSysInfo::machineHostName());
  EXPECT_TRUE(expectedName.startsWith(row[0].toString())) << row[0].toString().toStdString();
  EXPECT_TRUE(row[0].toString().startsWith(
      QStringLiteral("kelpo-tests %1 ").arg(QCoreApplication::applicationPid())));
  EXPECT_EQ(row[1].toString(), QStringLiteral("\"%1\", oracle, public").arg(db.name()));
  EXPECT_EQ(row[2].toString(), "C");
  EXPECT_TRUE(row[3].toString().startsWith("ISO"));
  EXPECT_EQ(row[4].toString(), "UTF8");
  EXPECT_EQ(row[5].toInt64(), c.BackendPid());
  EXPECT_EQ(row[6].toString(), db.name());
  EXPECT_EQ(row[7].toString(), "on");  // quoted literals double their quotes, backslashes are plain
  // Oracle functions resolve without a schema.
  EXPECT_EQ(c.Query("select nvl(null::text, 'x') from dual").rows.at(0).at(0).toString(), "x");

  const rtl::TDateTime before = rtl::Now();
  const rtl::TDateTime server = c.ServerTime();
  EXPECT_NEAR(server.dayNumber(), before.dayNumber(), 1.0);  // same day, whatever the server's zone
}

// The server of the tests runs in whatever zone it was given; the session's day is the
// installation's. Zones 26 hours apart never share a date.
TEST(Session, CurrentDateFollowsTheInstallationTimeZone) {
  const ConnectionParams base = test::testConnectionParams();
  EXPECT_EQ(test::queryText(*std::make_unique<Connection>(base), "select current_setting('TimeZone')"),
            "America/Sao_Paulo");
  ConnectionParams east = base, west = base;
  east.timeZone = "Etc/GMT-14";
  west.timeZone = "Etc/GMT+12";
  Connection e(east), w(west);
  const auto today = [](Connection& c) {
    const Row row = c.Query(
                         "select current_date - date '2000-01-01', "
                         "(now() at time zone current_setting('TimeZone'))::date - date '2000-01-01'")
                        .rows.at(0);
    EXPECT_EQ(row[0].toInt64(), row[1].toInt64());
    return row[0].toInt64();
  };
  const int64_t days = today(e) - today(w);
  EXPECT_TRUE(days == 1 || days == 2) << days;
  ConnectionParams bad = base;
  bad.timeZone = "Lugar/Nenhum";
  EXPECT_THROW(Connection{bad}, EDatabaseError);
}

TEST(Session, LongProgramNameIsCutAt63Bytes) {
  ConnectionParams p = test::testConnectionParams();
  p.programName = QString(70, u'ç');
  Connection c(p);
  const QString name = c.Query("select current_setting('application_name')").rows.at(0).at(0).toString();
  EXPECT_LE(name.toUtf8().size(), 63);
}

TEST(Session, ConnectionFailuresNeverShowThePassword) {
  // The test cluster trusts local users, so only a failure of another kind
  // can carry the password: a database that does not exist, a closed port.
  ConnectionParams unknownDb = test::testConnectionParams();
  unknownDb.database = "no_such_database_x";
  unknownDb.password = "s3cret-no_such_database_x";
  ConnectionParams closedPort = test::testConnectionParams();
  closedPort.host = "127.0.0.1";
  closedPort.port = 1;
  closedPort.password = "s3cret-pw";
  for (const ConnectionParams& p : {unknownDb, closedPort}) {
    try {
      Connection c(p);
      FAIL() << "connected";
    } catch (const EDatabaseError& e) {
      EXPECT_EQ(e.kind(), Kind::Connection);
      EXPECT_FALSE(e.Message().contains("s3cret")) << e.what();
      EXPECT_FALSE(e.Message().contains('\n'));
    }
  }
}

}  // namespace
}  // namespace kelpo::db
