// The per-test database of the test fixtures: a clone of the template that
// scripts/test builds, several made at once, each gone with its object.
#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"
#include "platform/db/Connection.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace kelpo::db {
namespace {

TEST(ScratchDatabase, ClonesMadeAtOnceAreSeparateAndCarryTheSuperusersExtensions) {
  constexpr int kClones = 4;
  std::vector<QString> nomes(kClones), vistos(kClones), extensoes(kClones);
  std::vector<std::string> falhas(kClones);
  {
    std::vector<std::thread> threads;
    for (int i = 0; i < kClones; ++i)
      threads.emplace_back([&, i] {
        try {
          test::ScratchDatabase banco;
          nomes[i] = banco.name();
          Connection& c = banco.connection();
          // Packages are schemas: the same name in every clone.
          c.Execute("create schema pck_teste");
          c.Execute("create table pck_teste.valores (v int)");
          c.Execute(QStringLiteral("insert into pck_teste.valores values (%1)").arg(i));
          vistos[i] = test::queryText(c,
                                      "select current_schema() || ':' || string_agg(v::text, ',') from "
                                      "pck_teste.valores");
          extensoes[i] = test::queryText(
              c,
              "select string_agg(extname, ',' order by extname) from pg_extension where extname <> "
              "'plpgsql'");
        } catch (const std::exception& e) {
          falhas[i] = e.what();
        }
      });
    for (std::thread& t : threads) t.join();
  }
  for (int i = 0; i < kClones; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(falhas[i], "");
    EXPECT_EQ(vistos[i], QStringLiteral("kelpo:%1").arg(i));
    EXPECT_EQ(extensoes[i], "dblink,orafce,plpgsql_check,postgres_fdw");
  }
  std::vector<rtl::Variant> lista(nomes.begin(), nomes.end());
  Params p;
  p.setArray("nomes", lista);
  Connection principal(test::testConnectionParams());
  EXPECT_EQ(principal.Query("select count(*) from pg_database where datname = any(:nomes)", p)
                .rows.at(0)
                .at(0)
                .toInt64(),
            0);
}

}  // namespace
}  // namespace kelpo::db
