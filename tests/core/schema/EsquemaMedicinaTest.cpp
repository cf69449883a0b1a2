// The health-and-safety tables as the program's first start creates them:
// their figures in the database and the delete rules around a risk
// programme.
#include "core/dictionary/Database.h"
#include "fixtures/PrimeiroInicioTeste.h"
#include "fixtures/QStringPrinter.h"
#include "platform/db/DatabaseError.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

class EsquemaMedicina : public test::PrimeiroInicioTeste {
 protected:
  void SetUp() override {
    iniciar();
    if (HasFatalFailure()) return;
    // Only the keys matter here: the other required columns may stay empty.
    for (const char* t : {"ppra", "pcmso", "ppra_anexos", "ppra_cronograma"}) {
      c().Execute(QStringLiteral(
                      "do $$ declare r record; begin for r in select a.attname from pg_attribute a where "
                      "a.attrelid = '%1'::regclass and a.attnum > 0 and a.attnotnull and a.attname <> 'id' "
                      "loop execute format('alter table %1 alter column %I drop not null', r.attname); end "
                      "loop; end $$")
                      .arg(t));
      c().Execute(QStringLiteral("alter table %1 disable trigger user").arg(t));
    }
  }
};

TEST_F(EsquemaMedicina, TheModulesTablesColumnsAndForeignKeysAreCreated) {
  QStringList tabelas;
  for (const TTabelasModulos& m : dicionarioPublicado()->tabelasModulos())
    if (m.NomeModulo == QLatin1String("SMT")) tabelas = m.tabelas;
  ASSERT_EQ(tabelas.size(), 104);
  const QString lista = QStringLiteral("'%1'").arg(tabelas.join(QStringLiteral("','")).toLower());
  EXPECT_EQ(texto(QStringLiteral("select count(*) from pg_class where relkind = 'r' and relnamespace = "
                                 "current_schema()::regnamespace and relname in (%1)")
                      .arg(lista)),
            "104");
  EXPECT_EQ(texto(QStringLiteral("select count(*) from pg_attribute a join pg_class c on c.oid = a.attrelid "
                                 "where c.relkind = 'r' and c.relnamespace = current_schema()::regnamespace "
                                 "and c.relname in (%1) and a.attnum > 0 and not a.attisdropped")
                      .arg(lista)),
            "895");
  EXPECT_EQ(texto(QStringLiteral("select count(*) from pg_constraint k join pg_class c on c.oid = k.conrelid "
                                 "where k.contype = 'f' and c.relnamespace = current_schema()::regnamespace "
                                 "and c.relname in (%1)")
                      .arg(lista)),
            "181");
  EXPECT_EQ(texto("select count(*) from pg_constraint where contype = 'p' and conrelid = "
                  "'smt_parametros'::regclass"),
            "0");
  EXPECT_EQ(texto("select count(*) from pg_index i join pg_attribute a on a.attrelid = i.indrelid and "
                  "a.attnum = i.indkey[0] where i.indrelid = 'smt_tabela_riscos'::regclass and a.attname = "
                  "'tipo' and i.indnatts = 2"),
            "0");
}

TEST_F(EsquemaMedicina, DeletingAProgrammeTakesItsFilesAndScheduleUnlessAMedicalProgrammeNamesIt) {
  c().Execute("insert into ppra (id) values (1), (2)");
  c().Execute("insert into ppra_anexos (id, idppra) values (1, 1)");
  c().Execute("insert into ppra_cronograma (id, idppra) values (1, 1)");
  ASSERT_EQ(recusa("delete from ppra where id = 1"), "");
  EXPECT_EQ(texto("select (select count(*) from ppra_anexos) + (select count(*) from ppra_cronograma)"), "0");
  c().Execute("insert into pcmso (id, idppra) values (1, 2)");
  EXPECT_EQ(recusa("delete from ppra where id = 2"), "23503");
}

}  // namespace
}  // namespace kelpo::core
