// The PostgreSQL text of triggers, routines, packages, views and jobs runs on
// the server and does what it says.
#include "core/dictionary/Database.h"
#include "core/dictionary/DictionaryKeyProvider.h"
#include "core/dictionary/Job.h"
#include "core/dictionary/Package.h"
#include "core/dictionary/TabelaDdl.h"
#include "core/dictionary/Trigger.h"
#include "fixtures/TestDatabase.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

namespace kelpo::core {
namespace {

QString unico(const char* prefixo) {
  return QStringLiteral("%1%2")
      .arg(QString::fromLatin1(prefixo))
      .arg(QRandomGenerator::global()->bounded(100000));
}

int64_t numero(db::Connection& c, const QString& sql) {
  return c.Query(sql).rows.at(0).at(0).toInt64();
}

TEST(ObjetosDdl, TriggerAndFunctionRunOnTheServer) {
  test::ScratchSchema schema;
  db::Connection& c = schema.connection();
  TTabela t("Contador", "Contagem");
  t.addCampo(std::make_unique<TCampo>("ID", "id", tcAutoInt, tcNotNull));
  t.addCampo(std::make_unique<TCampo>("valor", "Valor", tcInt, tcNull));
  t.addCampo(std::make_unique<TCampo>("criado", "Criado em", tcTimeStamp, tcNotNull, "NOW"));
  t.enableLog(false);
  for (const QString& sql : createTableSql(t)) c.Execute(sql);

  TTrigger trg("tr_contador_bi", "contador", evBefore, acInsert);
  trg.addSQL("begin");
  trg.addSQL("  new.valor := coalesce(new.valor, 0) + 10;");
  trg.addSQL("  return new;");
  trg.addSQL("end;");
  c.Execute(trg.getTriggerCode());

  TStoredFunction dobro("dobro");
  dobro.addParametros("p bigint");
  dobro.setReturnType("bigint");
  dobro.addVariaveis("r bigint;");
  dobro.addSQL("r := p * 2; ");
  dobro.addSQL("return r;");
  c.Execute(dobro.GetMethodCode());

  c.Execute("insert into contador (valor) values (1)");
  c.Execute("insert into contador (id, valor) values (null, 2)");
  EXPECT_EQ(numero(c, "select sum(dobro(valor)) from contador"), 2 * (11 + 12));
  EXPECT_EQ(numero(c, "select count(*) from contador where id is not null and criado is not null"), 2);
}

TEST(ObjetosDdl, PackageBecomesASchemaOfFunctions) {
  test::ScratchSchema schema;
  db::Connection& c = schema.connection();
  TPackage p(unico("teste"));
  p.AddType("TLista", "table", "varchar(2)", vPublic);
  auto* f = p.AddFunction(std::make_unique<TStoredFunction>("conta"), vPublic);
  f->addParametros("l " + p.GetName() + ".tlista");
  f->setReturnType("integer");
  f->addSQL("return coalesce(array_length(l, 1), 0);");
  c.BeginTrans();
  c.Execute(p.GetSpecSQL());
  c.Execute(p.GetSpecSQL());  // types survive a second install
  c.Execute(p.GetBodySQL());
  EXPECT_EQ(numero(c, QStringLiteral("select %1.conta(array['01','02'])").arg(p.GetName())), 2);
  c.RollbackTrans();
}

TEST(ObjetosDdl, JobIsScheduledAndReplaced) {
  test::ScratchSchema schema;
  db::Connection& c = schema.connection();
  TJob j(unico("TJ"), "PLSQL_BLOCK", "sysdate", true);
  j.setRepeatInterval("FREQ=MINUTELY;INTERVAL=5");
  j.Action() << "perform 1;";
  c.BeginTrans();
  c.Execute(j.getJobCode());
  c.Execute(j.getJobCode());
  const auto r =
      c.Query("select schedule, count(*) over () from cron.job where jobname = :n", {{"n", j.getName()}});
  ASSERT_EQ(r.rows.size(), 1u);
  EXPECT_EQ(r.rows[0][0].toString(), "*/5 * * * *");
  c.RollbackTrans();
}

TEST(ObjetosDdl, UniqueIndexIgnoresRowsWhoseKeyIsAllNull) {
  test::ScratchSchema schema;
  db::Connection& c = schema.connection();
  TTabela t("chaves", "d");
  t.addCampo(std::make_unique<TCampo>("a", "a", tcVarchar, 5, tcNull));
  t.addCampo(std::make_unique<TCampo>("b", "b", tcVarchar, 5, tcNull));
  t.addIndex({"a", "b"}, tcUnique, {}, false);
  t.enableLog(false);
  for (const QString& sql : createTableSql(t) + indexSql(t)) c.Execute(sql);
  c.Execute("insert into chaves values (null, null), (null, null), ('x', null)");
  // As on the original database: a repeated non-null part is a duplicate.
  EXPECT_ANY_THROW(c.Execute("insert into chaves values ('x', null)"));
}

std::shared_ptr<const TDatabase> dicionarioDeTeste() {
  static const std::shared_ptr<const TDatabase> db = [] {
    auto d = std::make_shared<TDatabase>();
    auto t = std::make_unique<TTabela>("sem_pk", "d");
    t->addCampo(std::make_unique<TCampo>("codigo", "c", tcChar, 4, tcNotNull));
    t->addCampo(std::make_unique<TCampo>("ano", "a", tcInt, tcNotNull));
    t->setPrimaryKey(QStringList{"ano", "codigo"});
    t->enableLog(false);
    d->addTabela(std::move(t));
    return d;
  }();
  return db;
}

TEST(ObjetosDdl, DatasetKeysComeFromTheDictionaryThenTheCatalog) {
  test::ScratchSchema schema;
  db::Connection& c = schema.connection();
  c.Execute("create table sem_pk (codigo char(4), ano bigint)");
  c.Execute("create table outra (id bigint primary key)");
  DictionaryKeyProvider provider(dicionarioDeTeste);
  EXPECT_EQ(provider.KeyFields(c, QStringLiteral("\"%1\".\"sem_pk\"").arg(schema.name())),
            (QStringList{"ano", "codigo"}));
  EXPECT_EQ(provider.KeyFields(c, "\"outra\""), QStringList{"id"});
}

}  // namespace
}  // namespace kelpo::core
