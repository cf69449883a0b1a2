#include "fixtures/TestDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

#include <gtest/gtest.h>

#include <memory>

namespace kelpo::db {
namespace {

class QueryMasterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    conn().Execute("create table pessoa (id int primary key, nome varchar(20), valor numeric(15,2))");
    conn().Execute("insert into pessoa values (1, 'Ana', 4.99), (2, 'Bruno', 10)");
    conn().Execute("create table evento (id int primary key, idPessoa int, descricao varchar(20))");
    conn().Execute(
        "insert into evento values (1, 1, 'admissao'), (2, 1, 'ferias'), (3, 2, 'admissao'), (4, 2, "
        "'licenca'),"
        " (5, 2, 'ferias')");
  }

  Connection& conn() { return db.connection(); }

  std::unique_ptr<Query> pessoas() {
    auto q = std::make_unique<Query>(conn());
    q->SetSQL("select id as IdPessoa, nome from pessoa order by id");
    q->Open();
    return q;
  }

  static QString descricoes(Query& q) {
    QStringList l;
    for (int i = 0; i < q.RecordCount(); ++i) l << q.valueAt(i, 0).toString();
    return l.join(',');
  }

  test::ScratchSchema db;
};

TEST_F(QueryMasterTest, DetailFollowsTheMastersCurrentRow) {
  auto master = pessoas();
  Query detail(conn());
  detail.SetSQL("select descricao from evento where idPessoa = :idpessoa order by id");
  detail.SetMasterSource(master.get());
  detail.Open();
  EXPECT_EQ(descricoes(detail), "admissao,ferias");
  master->Next();
  EXPECT_EQ(descricoes(detail), "admissao,licenca,ferias");
  master->First();
  EXPECT_EQ(descricoes(detail), "admissao,ferias");

  // closes with the master and opens again with it, on its first row
  master->Next();
  master->Close();
  EXPECT_FALSE(detail.Active());
  master->Open();
  ASSERT_TRUE(detail.Active());
  EXPECT_EQ(descricoes(detail), "admissao,ferias");

  // a detail never opened is left closed by the master's moves
  Query closed(conn());
  closed.SetSQL(detail.SQL());
  closed.SetMasterSource(master.get());
  master->Next();
  EXPECT_FALSE(closed.Active());
}

TEST_F(QueryMasterTest, ParametersTheCallerSetWinOverTheMaster) {
  auto master = pessoas();
  Query named(conn());
  named.SetSQL("select descricao from evento where idPessoa = :idPessoa and descricao <> :fora order by id");
  named.Parameters().set("IDPESSOA", 2);
  named.SetMasterSource(master.get());
  EXPECT_THROW(named.Open(), EDatabaseError);  // :fora is neither set nor a master field
  named.Parameters().set("fora", "licenca");
  named.Open();
  EXPECT_EQ(descricoes(named), "admissao,ferias");
  master->Next();
  master->Prior();
  EXPECT_EQ(descricoes(named), "admissao,ferias");

  // a positional value fills the first marker; the master fills the rest
  Query positional(conn());
  positional.SetSQL("select descricao from evento where descricao = :d and idPessoa = :idPessoa");
  positional.Parameters().add("licenca");
  positional.SetMasterSource(master.get());
  positional.Open();
  EXPECT_EQ(positional.RecordCount(), 0);
  master->Next();
  EXPECT_EQ(descricoes(positional), "licenca");
}

TEST_F(QueryMasterTest, EitherSideMayGoFirst) {
  auto master = pessoas();
  auto detail = std::make_unique<Query>(conn());
  detail->SetSQL("select descricao from evento where idPessoa = :idPessoa order by id");
  detail->SetMasterSource(master.get());
  detail->Open();
  detail.reset();
  master->Next();  // no detail left to hear it

  Query survivor(conn());
  survivor.SetSQL("select descricao from evento where idPessoa = :idPessoa and id > :desde order by id");
  survivor.Parameters().set("desde", 3);
  survivor.SetMasterSource(master.get());
  survivor.Open();
  EXPECT_EQ(descricoes(survivor), "licenca,ferias");
  master.reset();
  EXPECT_EQ(survivor.MasterSource(), nullptr);
  ASSERT_TRUE(survivor.Active());
  EXPECT_EQ(descricoes(survivor), "licenca,ferias");
  survivor.Parameters().set("idPessoa", 1);
  survivor.Refresh();
  EXPECT_EQ(survivor.RecordCount(), 0);

  Query a(conn()), b(conn());
  a.SetMasterSource(&b);
  EXPECT_THROW(b.SetMasterSource(&a), EDatabaseError);
  EXPECT_THROW(a.SetMasterSource(&a), EDatabaseError);
}

TEST_F(QueryMasterTest, ParameterTypesConvertValuesBeforeBinding) {
  Query q(conn());
  q.SetSQL("select pg_typeof(:a)::text, pg_typeof(coalesce(:b, 'x'))::text, pg_typeof(:c)::text");
  q.Parameters().add("10").add("10").add("2,5");
  q.SetParamTypes({rtl::Variant::Type::Integer, rtl::Variant::Type::Null, rtl::Variant::Type::Currency});
  q.Open();
  EXPECT_EQ(q.Fields(0).AsString(), "integer");
  EXPECT_EQ(q.Fields(1).AsString(), "text");  // no type given: sent as it is
  EXPECT_EQ(q.Fields(2).AsString(), "numeric");
  q.SetParamTypes({rtl::Variant::Type::Integer});
  q.Parameters().set("a", "dez");
  q.Close();
  EXPECT_ANY_THROW(q.Open());  // a text that is no number is refused, not sent
}

TEST_F(QueryMasterTest, ReadOnlyRefusesChangesAndBcdOffReadsFloat) {
  Query q(conn());
  q.SetSQL("select id, nome, valor from pessoa order by id");
  q.SetReadOnly(true);
  q.Open();
  EXPECT_THROW(q.Edit(), EDatabaseError);
  EXPECT_THROW(q.Append(), EDatabaseError);
  EXPECT_THROW(q.Insert(), EDatabaseError);
  EXPECT_THROW(q.Delete(), EDatabaseError);
  EXPECT_EQ(q.State(), dsBrowse);
  EXPECT_EQ(conn().Query("select count(*) from pessoa").rows[0][0].toInt64(), 2);
  EXPECT_EQ(q.FieldByName("valor").DataType(), rtl::Variant::Type::Currency);
  EXPECT_EQ(q.FieldByName("valor").AsCurrency(), rtl::Currency::fromRaw(49900));

  q.SetEnableBCD(false);
  q.Open();
  EXPECT_EQ(q.FieldByName("valor").DataType(), rtl::Variant::Type::Float);
  EXPECT_EQ(q.FieldByName("valor").Value().type(), rtl::Variant::Type::Float);
  EXPECT_DOUBLE_EQ(q.FieldByName("valor").AsFloat(), 4.99);
}

}  // namespace
}  // namespace kelpo::db
