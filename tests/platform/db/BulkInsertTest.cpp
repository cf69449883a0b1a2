#include "fixtures/TestDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"

#include <gtest/gtest.h>

namespace kelpo::db {
namespace {

using rtl::Currency;
using rtl::Variant;

TEST(BulkInsert, ManyRowsReadBackEqual) {
  test::ScratchSchema db;
  Connection& c = db.connection();
  c.Execute(
      "create table bulk (id bigint primary key, txt text, amount numeric(15,4), at oracle.date, "
      "stamp timestamp(3), flag bool, data bytea, ratio float8)");
  const char* kTexts[] = {"plain", "tab\there", "line\nbreak\r\n", "back\\slash \\N", "ação", "\\x41"};
  std::vector<Row> rows;
  for (int i = 0; i < 5000; ++i) {
    Variant text = i % 7 == 0 ? Variant() : i % 7 == 1 ? Variant("") : Variant(kTexts[i % 6]);
    rows.push_back({int64_t(i), text, Currency::fromRaw(int64_t(i) * 12'345 - 1),
                    Variant::fromDateTime(rtl::TDateTime(i % 5 == 0 ? -1000.25 : 45'000 + i + 0.5)),
                    Variant::fromDateTime(rtl::TDateTime(45'000 + 1234.0 / 86'400'000)), i % 2 == 0,
                    i % 3 == 0 ? Variant() : Variant(QByteArray("\0\t\\", 3)), i / 8.0});
  }
  // Names from code fold as the server folds them unquoted.
  EXPECT_EQ(c.BulkInsert("BULK", {"ID", "txt", "amount", "at", "stamp", "flag", "data", "ratio"}, rows),
            5000);

  EXPECT_EQ(c.Query("select count(*) from bulk where txt is null").rows.at(0).at(0).toInt64(),
            c.Query("select count(*) from bulk where id % 7 in (0, 1)").rows.at(0).at(0).toInt64());
  ResultSet r = c.Query("select * from bulk order by id");
  ASSERT_EQ(r.rows.size(), rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    Row expected = rows[i];
    if (expected[1] == Variant("")) expected[1] = Variant();
    if (expected != r.rows[i]) {
      ADD_FAILURE() << "row " << i << " differs: txt '" << r.rows[i][1].toString().toStdString() << "'";
      break;
    }
  }
}

TEST(BulkInsert, ErrorsAreDatabaseErrorsAndTheConnectionGoesOn) {
  test::ScratchSchema db;
  Connection& c = db.connection();
  c.Execute("create table k (id int primary key, \"Odd name\" text)");
  try {
    c.BulkInsert("k", {"id", "Odd name"}, {{1, "a"}, {1, "b"}});
    FAIL() << "no error";
  } catch (const EDatabaseError& e) {
    EXPECT_TRUE(e.isUniqueViolation()) << e.what();
  }
  EXPECT_THROW(c.BulkInsert("k", {"id"}, {{1, "extra"}}), EDatabaseError);  // row wider than the columns
  EXPECT_THROW(c.BulkInsert("missing", {"id"}, {{1}}), EDatabaseError);
  EXPECT_EQ(c.BulkInsert(db.name() + ".k", {"id", "Odd name"}, {{2, "ok"}}), 1);
  EXPECT_EQ(c.Query("select count(*) from k").rows.at(0).at(0).toInt64(), 1);
}

}  // namespace
}  // namespace kelpo::db
