#include "fixtures/TestDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

#include <gtest/gtest.h>

namespace kelpo::db {
namespace {

class QueryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    conn().Execute(
        "create table pessoa (id bigserial primary key, nome varchar(60) not null unique, idGrupo bigint,"
        " tipo char(1) default 'F', obs varchar(20), valor numeric(15,2), criado oracle.date default "
        "localtimestamp(0))");
    conn().Execute(
        "insert into pessoa (nome, idGrupo, obs, valor) values ('Ana', 10, 'x', 4.99), ('Bruno', 20, null, "
        "10),"
        " ('Carla', 10, null, 1.5)");
  }

  Connection& conn() { return db.connection(); }

  QString scalar(const QString& sql) { return conn().Query(sql).rows.at(0).at(0).toString(); }

  test::ScratchSchema db;
};

TEST_F(QueryTest, PostOfAnInsertReadsBackWhatTheDatabaseFilledIn) {
  Query q(conn());
  q.SetSQL("select id, nome, idGrupo, tipo, obs, criado from pessoa order by id");
  q.Open();
  ASSERT_EQ(q.RecordCount(), 3);
  q.Append();
  q.FieldByName("nome").SetAsString("Davi");
  q.FieldByName("obs").SetAsString("");
  q.Post();
  EXPECT_EQ(q.FieldByName("id").AsInteger(), 4);     // bigserial
  EXPECT_EQ(q.FieldByName("tipo").AsString(), "F");  // column default
  EXPECT_FALSE(q.FieldByName("criado").IsNull());
  EXPECT_EQ(scalar("select count(*) from pessoa where nome = 'Davi' and obs is null"), "1");
  EXPECT_EQ(q.RecordCount(), 4);
}

TEST_F(QueryTest, EditUpdatesOnlyThatRowAndDeleteRemovesIt) {
  Query q(conn());
  q.SetSQL("select id, nome, idGrupo, valor from pessoa where idGrupo = :g order by id");
  q.Parameters().set("g", 10);
  q.Open();
  ASSERT_EQ(q.RecordCount(), 2);
  q.Last();
  q.Edit();
  q.FieldByName("valor").SetAsString("2,25");
  q.Post();
  EXPECT_EQ(scalar("select string_agg(nome || '=' || valor, ' ' order by id) from pessoa"),
            "Ana=4.99 Bruno=10.00 Carla=2.25");
  q.First();
  q.Delete();
  EXPECT_EQ(scalar("select string_agg(nome, ' ' order by id) from pessoa"), "Bruno Carla");
  EXPECT_EQ(q.FieldByName("nome").AsString(), "Carla");
}

TEST_F(QueryTest, ServerErrorsKeepTheEditOpenAndTheTransactionUsable) {
  Query q(conn());
  q.SetSQL("select id, nome from pessoa order by id");
  q.Open();
  conn().BeginTrans();
  q.Edit();
  q.FieldByName("nome").SetAsString("Bruno");
  try {
    q.Post();
    FAIL();
  } catch (const EDatabaseError& e) {
    EXPECT_TRUE(e.isUniqueViolation());
  }
  EXPECT_EQ(q.State(), dsEdit);
  q.FieldByName("nome").SetAsString("Ana Maria");
  q.Post();
  conn().CommitTrans();
  EXPECT_EQ(scalar("select nome from pessoa where id = 1"), "Ana Maria");
}

TEST_F(QueryTest, RowChangedByAnotherUserIsReported) {
  Query q(conn());
  q.SetSQL("select id, nome, valor from pessoa order by id");
  q.Open();
  Connection other(db.params());
  other.Execute("delete from pessoa where id = 1");
  q.Edit();
  q.FieldByName("nome").SetAsString("Ana Maria");
  EXPECT_THROW(q.Post(), EDatabaseError);
  EXPECT_EQ(q.State(), dsEdit);
  q.Cancel();
  EXPECT_THROW(q.Delete(), EDatabaseError);

  // Only the changed column is written: another user's change to a column
  // this row did not touch survives.
  other.Execute("update pessoa set valor = 7 where id = 2");
  q.Locate("id", 2);
  q.Edit();
  q.FieldByName("nome").SetAsString("Bruno Lima");
  q.Post();
  EXPECT_EQ(scalar("select nome || '=' || valor from pessoa where id = 2"), "Bruno Lima=7.00");
}

TEST_F(QueryTest, TableWithoutKeyIsRefusedUnlessReadWithTheRowLocator) {
  conn().Execute("create table semchave (nome varchar(10), qtd bigint)");
  conn().Execute("insert into semchave values ('a', 1), ('a', 1)");
  Query q(conn());
  q.SetSQL("select nome, qtd from semchave");
  q.Open();
  q.Edit();
  q.FieldByName("qtd").SetAsInteger(2);
  try {
    q.Post();
    FAIL();
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.kind(), EDatabaseError::Kind::Usage);
    EXPECT_TRUE(e.Message().contains("has no key")) << e.what();
  }
  q.Cancel();
  EXPECT_THROW(q.Delete(), EDatabaseError);
  EXPECT_EQ(scalar("select count(*) from semchave where qtd = 1"), "2");

  q.SetUseRowLocator(true);
  q.Open();
  EXPECT_EQ(q.FieldCount(), 2);  // the locator is no field
  q.Last();
  q.Edit();
  q.FieldByName("qtd").SetAsInteger(2);
  q.Post();
  EXPECT_EQ(scalar("select string_agg(qtd::text, ',' order by qtd) from semchave"), "1,2");
  q.Edit();  // the locator moved with the update
  q.FieldByName("qtd").SetAsInteger(3);
  q.Post();
  q.First();
  q.Delete();
  EXPECT_EQ(scalar("select string_agg(qtd::text, ',') from semchave"), "3");
  q.Append();
  q.FieldByName("nome").SetAsString("b");
  q.Post();
  q.Delete();
  EXPECT_EQ(scalar("select count(*) from semchave"), "1");
}

TEST_F(QueryTest, JoinsNeedTheUpdateTableAndRepeatedNamesGetSuffixes) {
  Query q(conn());
  q.SetSQL("select p.id, p.nome, g.id, g.nome from pessoa p join pessoa g on g.id = p.id order by p.id");
  q.Open();
  ASSERT_EQ(q.FieldCount(), 4);
  EXPECT_EQ(q.Fields(2).FieldName(), "id_1");
  EXPECT_EQ(q.Fields(3).FieldName(), "nome_1");
  q.Edit();
  q.FieldByName("nome").SetAsString("Ana Maria");
  EXPECT_THROW(q.Post(), EDatabaseError);
  q.SetUpdateTable("pessoa");
  q.Post();
  EXPECT_EQ(scalar("select nome from pessoa where id = 1"), "Ana Maria");
}

TEST_F(QueryTest, OnlyFieldsReadFromTheUpdateTableAreWritten) {
  conn().Execute("create table grupo (id bigint primary key, nome varchar(20))");
  conn().Execute("insert into grupo values (10, 'G10'), (20, 'G20')");
  // The server changes what it stores: the edited row must show it.
  conn().Execute(
      "create function upper_obs() returns trigger language plpgsql as $$ begin new.obs := upper(new.obs); "
      "return new; end $$");
  conn().Execute(
      "create trigger upper_obs before insert or update on pessoa for each row execute function upper_obs()");

  Query q(conn());
  q.SetSQL(
      "select p.id, g.nome, p.nome as apelido, upper(p.nome) as tipo, p.obs from pessoa p join grupo g on "
      "g.id = "
      "p.idGrupo where p.id = 1");
  q.SetUpdateTable("pessoa");
  q.Open();
  q.Edit();
  q.FieldByName("nome").SetAsString("outro grupo");   // grupo.nome, not pessoa.nome
  q.FieldByName("tipo").SetAsString("Z");             // an expression named like a column
  q.FieldByName("apelido").SetAsString("Ana Maria");  // pessoa.nome under another name
  q.FieldByName("obs").SetAsString("nova");
  q.Post();
  EXPECT_EQ(scalar("select nome || '/' || tipo || '/' || obs from pessoa where id = 1"), "Ana Maria/F/NOVA");
  EXPECT_EQ(scalar("select string_agg(nome, ',' order by id) from grupo"), "G10,G20");
  EXPECT_EQ(q.FieldByName("obs").AsString(), "NOVA");
  EXPECT_EQ(q.FieldByName("tipo").AsString(), "Z");  // kept: not read back over

  q.SetSQL("select id, upper(nome) as nome, tipo from pessoa order by id");
  q.SetUpdateTable("");
  q.Open();
  q.Append();
  q.FieldByName("nome").SetAsString("ignorado");
  EXPECT_THROW(q.Post(), EDatabaseError);  // pessoa.nome is required and no field writes it
  q.Cancel();
}

TEST_F(QueryTest, RowsOfAUnionAreNotWrittenToOneSide) {
  conn().Execute("create table outra (id bigint primary key, nome varchar(60))");
  conn().Execute("insert into outra values (1, 'Outra')");
  Query q(conn());
  q.SetSQL("select id, nome from outra where id = 1 union all select id, nome from pessoa where id = 2");
  q.Open();
  q.First();
  q.Edit();
  q.FieldByName("nome").SetAsString("Trocada");
  EXPECT_THROW(q.Post(), EDatabaseError);
  q.SetUpdateTable("pessoa");  // named, but the row's source is unknown
  EXPECT_THROW(q.Post(), EDatabaseError);
  q.Cancel();
  EXPECT_EQ(scalar("select string_agg(nome, ',' order by id) from pessoa"), "Ana,Bruno,Carla");
  EXPECT_EQ(scalar("select nome from outra"), "Outra");
}

TEST_F(QueryTest, AnOpenThatAnObserverRefusesLeavesTheQueryClosed) {
  struct Refuses : DataSetObserver {
    void reset(DataSet& d) override {
      if (d.Active() && !d.FindField("semcampo"))
        throw EDatabaseError("semcampo not found", EDatabaseError::Kind::Usage);
    }
  } refuses;
  Query q(conn());
  q.SetSQL("select id, nome from pessoa");
  q.AddObserver(&refuses);
  EXPECT_THROW(q.Open(), EDatabaseError);
  EXPECT_FALSE(q.Active());
  q.RemoveObserver(&refuses);
  q.Open();
  EXPECT_TRUE(q.Active());
}

TEST_F(QueryTest, RowsReadAsTheyAreReachedLineUpWithCalculatedFieldsAndTheRowLocator) {
  conn().Execute("create table semchave as select nome, obs, valor from pessoa");
  Query q(conn());
  q.SetSQL("select nome, obs, valor from semchave order by nome");
  q.SetUseRowLocator(true);
  q.AddField("rotulo", rtl::Variant::Type::String, 0, FieldKind::Calculated);
  q.Open();
  ASSERT_EQ(q.FieldCount(), 4);
  q.Last();  // rows not read yet answer IsNull from the result itself
  EXPECT_EQ(q.FieldByName("nome").AsString(), "Carla");
  EXPECT_TRUE(q.FieldByName("obs").IsNull());
  EXPECT_TRUE(q.FieldByName("rotulo").IsNull());
  q.First();
  EXPECT_FALSE(q.FieldByName("obs").IsNull());
  EXPECT_EQ(q.FieldByName("obs").AsString(), "x");
  EXPECT_EQ(q.FieldByName("valor").AsCurrency(), rtl::Currency::fromRaw(49'900));
  EXPECT_EQ(q.Lookup("nome", "Bruno", "valor").toCurrency(), rtl::Currency(10));
  q.Next();
  q.Edit();  // written through the locator read with the row
  q.FieldByName("obs").SetAsString("y");
  q.Post();
  EXPECT_EQ(scalar("select obs from semchave where nome = 'Bruno'"), "y");
  q.SetEnableBCD(false);
  q.Open();
  EXPECT_EQ(q.FieldByName("valor").DataType(), rtl::Variant::Type::Float);
  EXPECT_DOUBLE_EQ(q.FieldByName("valor").AsFloat(), 4.99);
}

TEST_F(QueryTest, RefreshKeepsTheRowByItsKey) {
  Query q(conn());
  q.SetSQL("select id, nome from pessoa order by nome");
  q.Open();
  q.Locate("nome", "Bruno");
  conn().Execute("insert into pessoa (nome) values ('Aaron')");
  q.Refresh();
  EXPECT_EQ(q.RecordCount(), 4);
  EXPECT_EQ(q.RecNo(), 3);
  EXPECT_EQ(q.FieldByName("nome").AsString(), "Bruno");
}

TEST_F(QueryTest, ExecSqlReturnsRowsAffected) {
  Query q(conn());
  q.SetSQL("update pessoa set idGrupo = :novo where idGrupo = :g");
  q.Parameters().set("novo", 30).set("g", 10);
  EXPECT_EQ(q.ExecSQL(), 2);
}

}  // namespace
}  // namespace kelpo::db
