#include "core/base/Contexto.h"
#include "fixtures/DicionarioTeste.h"
#include "core/db/QueryBuilder.h"
#include "core/db/uApiCommonsDataSet.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/MemDataSet.h"
#include "platform/db/Query.h"

#include <gtest/gtest.h>
#include <functional>

using namespace kelpo;
using namespace kelpo::core;
using Type = rtl::Variant::Type;

namespace {

void linha(db::MemDataSet& d, const rtl::Variant& id, const rtl::Variant& idPai, const QString& nome) {
  d.Append();
  d.FieldByName(QStringLiteral("id")).SetValue(id);
  d.FieldByName(QStringLiteral("idPai")).SetValue(idPai);
  d.FieldByName(QStringLiteral("nome")).SetAsString(nome);
  d.Post();
}

void estrutura(db::MemDataSet& d) {
  d.AddField(QStringLiteral("id"), Type::Integer);
  d.AddField(QStringLiteral("idPai"), Type::Integer);
  d.AddField(QStringLiteral("nome"), Type::String, 40);
  d.CreateDataSet();
}

}  // namespace

TEST(DataSetCommons, ClonesStructureAndRows) {
  db::MemDataSet origem, alvo;
  TDataSetCommons::CloneDataSet(&origem, &alvo);  // a closed source changes nothing
  EXPECT_FALSE(alvo.Active());
  estrutura(origem);
  linha(origem, 1, 9, QStringLiteral("a"));
  linha(origem, 2, 9, QStringLiteral("b"));
  linha(origem, 3, 9, QStringLiteral("c"));
  origem.SetRecNo(2);

  TDataSetCommons::CloneDataSet(
      &origem, &alvo, [](db::MemDataSet& t) { t.AddField(QStringLiteral("extra"), Type::String, 5); },
      [](db::DataSet& s, db::MemDataSet&) { return s.FieldByName(QStringLiteral("id")).AsInteger() != 2; },
      [](db::DataSet&, db::MemDataSet& t) {
        t.FieldByName(QStringLiteral("extra")).SetAsString(QStringLiteral("x"));
      });
  EXPECT_EQ(alvo.RecordCount(), 2);
  EXPECT_EQ(alvo.FieldCount(), 4);
  EXPECT_EQ(alvo.FieldByName(QStringLiteral("extra")).AsString(), "x");
  EXPECT_EQ(origem.RecNo(), 2);

  TDataSetCommons::CloneDataSet(&origem, &alvo, {}, {}, {}, true);
  EXPECT_TRUE(alvo.IsEmpty());
  EXPECT_EQ(alvo.FieldCount(), 3);
}

TEST(DataSetCommons, WritesAnEditedListBack) {
  test::ScratchSchema db;
  db.connection().Execute(
      QStringLiteral("create table filhos (id serial primary key, idPai int, nome varchar(40)); "
                     "insert into filhos (idPai, nome) values (9, 'a'), (9, 'b'), (9, 'c')"));
  db::Query destino(db.connection());
  destino.SetSQL(QStringLiteral("select id, idPai, nome from filhos order by id"));
  destino.Open();

  db::MemDataSet origem;
  estrutura(origem);
  linha(origem, 1, 9, QStringLiteral("a alterado"));
  linha(origem, {}, {}, QStringLiteral("novo"));  // a new row takes the parent's key
  TDataSetCommons::sincronizarDataSets(origem, destino, QStringLiteral("id"), QStringLiteral("idPai"), 9);

  const db::ResultSet r = db.connection().Query(QStringLiteral("select idPai, nome from filhos order by id"));
  ASSERT_EQ(r.rows.size(), 2u);
  EXPECT_EQ(r.rows[0][1].toString(), "a alterado");
  EXPECT_EQ(r.rows[1][0].toInt64(), 9);
  EXPECT_EQ(r.rows[1][1].toString(), "novo");

  db::MemDataSet vazia;
  estrutura(vazia);
  TDataSetCommons::sincronizarDataSets(vazia, destino, QStringLiteral("id"), QStringLiteral("idPai"), 9);
  EXPECT_EQ(db.connection().Query(QStringLiteral("select count(*) from filhos")).rows[0][0].toInt64(), 0);
}

TEST(DataSetCommons, DeletesReferencesAndRunsQuietly) {
  db::MemDataSet d;
  estrutura(d);
  linha(d, 1, 5, QStringLiteral("a"));
  linha(d, 2, 6, QStringLiteral("b"));
  linha(d, 3, 5, QStringLiteral("c"));
  d.SetRecNo(3);
  TDataSetCommons::excluirReferencias(d, QStringLiteral("idPai"), 5);
  EXPECT_EQ(d.RecordCount(), 1);
  EXPECT_EQ(d.FieldByName(QStringLiteral("id")).AsInteger(), 2);  // the kept row is gone: first row

  test::ScratchSchema db;
  TContexto ctx;
  ctx.conexao = &db.connection();
  TContextoScope escopo(ctx);
  db.connection().Execute(QStringLiteral("create sequence seq_teste"));
  EXPECT_EQ(TDataSetCommons::getNovoId(QStringLiteral("seq_teste")), 1);
  EXPECT_EQ(TDataSetCommons::getNovoId(QStringLiteral("seq_teste")), 2);

  db.connection().BeginTrans();
  TDataSetCommons::execSql(QStringLiteral("select * from nao_existe"));  // dropped, transaction still usable
  TDataSetCommons::execSql(QStringLiteral("create table depois (x int)"));
  db.connection().CommitTrans();
  EXPECT_EQ(TDataSetCommons::abrirSql(QStringLiteral("select * from depois"))->RecordCount(), 0);
  EXPECT_EQ(TDataSetCommons::execSql(static_cast<TQueryBuilder*>(nullptr)), nullptr);
}

TEST(DataSetCommons, QuietFormsOfABuilderOrAQueryKeepTheCallersTransaction) {
  test::BancoTeste banco("create table feitos (x int)");  // the dictionary's `t` is not created
  db::Connection& c = banco.db.connection();
  db::Query semTabela(c);
  semTabela.SetSQL(QStringLiteral("select * from nao_existe"));
  TQueryBuilder builder(QStringLiteral("t"), QStringLiteral("a"));
  const std::function<void()> falhas[] = {
      [&] { EXPECT_EQ(TDataSetCommons::execSql(&builder), nullptr); },
      [&] { TDataSetCommons::execSql(&semTabela); },
  };
  int x = 0;
  for (const auto& falha : falhas) {
    SCOPED_TRACE(x);
    c.BeginTrans();
    c.Execute(QStringLiteral("insert into feitos values (:x)"), {{"x", ++x}});
    falha();
    c.Execute(QStringLiteral("insert into feitos values (:x)"), {{"x", ++x}});
    EXPECT_NO_THROW(c.CommitTrans());
  }
  EXPECT_EQ(c.Query(QStringLiteral("select count(*) from feitos")).rows[0][0].toInt64(), 4);

  c.Execute(QStringLiteral("create table t (id varchar(40), nome varchar(40))"));
  c.BeginTrans();
  const std::unique_ptr<db::Query> aberta = TDataSetCommons::execSql(&builder);
  ASSERT_NE(aberta, nullptr);
  EXPECT_TRUE(aberta->Active());
  c.CommitTrans();
}
