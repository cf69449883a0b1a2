#include "core/db/QueryBuilder.h"
#include "fixtures/DicionarioTeste.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::core;

namespace {

class QueryBuilderMaster : public ::testing::Test {
 protected:
  void SetUp() override {
    conn().Execute(QStringLiteral("create table pessoas (id int primary key, nome varchar(40))"));
    conn().Execute(QStringLiteral("insert into pessoas values (1, 'Ana'), (2, 'Bruno')"));
    conn().Execute(
        QStringLiteral("create table t (id int primary key, nome varchar(40), valor numeric(15,2))"));
    conn().Execute(
        QStringLiteral("insert into t values (1, 'admissao', 1), (2, 'ferias', 2.5), (3, 'admissao', 3), (4, "
                       "'licenca', 4)"));
  }
  db::Connection& conn() { return db.connection(); }

  test::DicionarioTeste dic;
  test::ScratchSchema db;
};

TEST_F(QueryBuilderMaster, DetailOfAMasterFollowsItsRow) {
  TQueryBuilder mestre(QStringLiteral("pessoas"), QStringLiteral("p"));
  mestre.setConexaoInterna(&conn());
  mestre.setFields(QStringLiteral("p.id, p.nome"));
  mestre.setOrderBy(QStringLiteral("p.id"));
  auto pessoas = mestre.CreateQuery();

  // events 1-2 belong to person 1, 3-4 to person 2
  TQueryBuilder eventos(QStringLiteral("t"), QStringLiteral("e"));
  eventos.setConexaoInterna(&conn());
  eventos.setFields(QStringLiteral("e.nome"));
  eventos.addWhere(QStringLiteral("(e.id + 1) / 2 = :id"));
  eventos.setOrderBy(QStringLiteral("e.id"));
  auto detalhe = eventos.CreateQuery(pessoas.get(), {rtl::TFieldType::ftInteger});
  EXPECT_EQ(detalhe->FieldByName(QStringLiteral("nome")).AsString(), "admissao");
  EXPECT_EQ(detalhe->RecordCount(), 2);
  pessoas->Last();
  ASSERT_EQ(detalhe->RecordCount(), 2);
  detalhe->Last();
  EXPECT_EQ(detalhe->FieldByName(QStringLiteral("nome")).AsString(), "licenca");

  // the builder's own parameter wins over the master
  eventos.setParameter(0, 1);
  auto fixo = eventos.CreateQuery(pessoas.get(), {});
  fixo->Last();
  EXPECT_EQ(fixo->FieldByName(QStringLiteral("nome")).AsString(), "ferias");
  pessoas.reset();
  EXPECT_TRUE(detalhe->Active());
  fixo->Refresh();
  EXPECT_EQ(fixo->RecordCount(), 2);
}

TEST_F(QueryBuilderMaster, TypesConvertUnlessTheBuilderGivesItsOwn) {
  TQueryBuilder b(QStringLiteral("t"), QStringLiteral("a"));
  b.setConexaoInterna(&conn());
  b.setFields(QStringLiteral("pg_typeof(:x)::text tx, pg_typeof(coalesce(:y, 'y'))::text ty"));
  b.addWhere(QStringLiteral("a.id = :z"));
  b.setParameter(0, "10", rtl::TFieldType::ftInteger);  // integer, whatever tipos says
  b.setParameter(1, "10", rtl::TFieldType::ftString);   // text, whatever tipos says
  b.setParameter(2, "1");                               // no type: sent as given
  auto q = b.CreateQuery(nullptr,
                         {rtl::TFieldType::ftString, rtl::TFieldType::ftInteger, rtl::TFieldType::ftString});
  ASSERT_EQ(q->RecordCount(), 1);
  EXPECT_EQ(q->FieldByName(QStringLiteral("tx")).AsString(), "integer");
  EXPECT_EQ(q->FieldByName(QStringLiteral("ty")).AsString(), "text");

  TQueryBuilder c(QStringLiteral("t"), QStringLiteral("a"));
  c.setConexaoInterna(&conn());
  c.setFields(QStringLiteral("pg_typeof(:x)::text tx"));
  c.addWhere(QStringLiteral("a.id = :z"));
  auto mestre = std::make_unique<db::Query>(conn());
  mestre->SetSQL(QStringLiteral("select '10' as x, '2' as z"));
  mestre->Open();
  auto r = c.CreateQuery(mestre.get(), {rtl::TFieldType::ftInteger});
  ASSERT_EQ(r->RecordCount(), 1);
  EXPECT_EQ(r->FieldByName(QStringLiteral("tx")).AsString(), "integer");  // "10" from the master, converted
}

TEST_F(QueryBuilderMaster, ReadOnlyAndBcdFollowTheBuilder) {
  TQueryBuilder b(QStringLiteral("t"), QStringLiteral("a"));
  b.setConexaoInterna(&conn());
  b.setOrderBy(QStringLiteral("a.id"));
  auto gravavel = b.CreateQuery();
  gravavel->Edit();
  gravavel->Cancel();
  EXPECT_EQ(gravavel->FieldByName(QStringLiteral("valor")).DataType(), rtl::Variant::Type::Currency);

  b.setReadOnly(true);
  b.SetHabilitarBCD(false);
  auto q = b.CreateQuery();
  EXPECT_THROW(q->Edit(), db::EDatabaseError);
  EXPECT_THROW(q->Delete(), db::EDatabaseError);
  EXPECT_EQ(q->FieldByName(QStringLiteral("valor")).DataType(), rtl::Variant::Type::Float);
  q->Next();
  EXPECT_DOUBLE_EQ(q->FieldByName(QStringLiteral("valor")).AsFloat(), 2.5);
}

}  // namespace
