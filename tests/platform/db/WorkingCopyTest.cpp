#include "platform/db/WorkingCopy.h"

#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"
#include "platform/db/DatabaseError.h"

#include <gtest/gtest.h>

namespace kelpo::db {
namespace {

class WorkingCopyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    c().Execute(
        "create table filhos (id bigserial primary key, idpai bigint not null, nome varchar(20) not null "
        "check (nome <> 'proibido'), valor numeric(10,2))");
    c().Execute(
        "create table netos (id bigserial primary key, idpai bigint not null, idfilho bigint not null "
        "references filhos (id) on delete cascade, texto varchar(20))");
    c().Execute(
        "insert into filhos (idpai, nome, valor) values (1, 'Ana', 1), (1, 'Bruno', 2), (1, 'Célia', 3), "
        "(2, 'de outro', 4)");
  }
  Connection& c() { return schema_.connection(); }
  QString filhos() { return test::queryText(c(), "select id, idpai, nome, valor from filhos order by id"); }

  test::ScratchSchema schema_;
};

TEST_F(WorkingCopyTest, AnInsertAChangeAndADeleteAreSavedInOneTransaction) {
  WorkingCopy copia(QStringLiteral("filhos"), {QStringLiteral("nome"), QStringLiteral("valor")});
  copia.load(c(), QStringLiteral("idpai"), 1);
  ASSERT_EQ(copia.rowCount(), 3);
  EXPECT_FALSE(copia.isModified());
  copia.setValue(0, QStringLiteral("valor"), rtl::Variant(10.5));  // Ana changes
  copia.remove(1);                                                 // Bruno goes
  const int nova = copia.append();                                 // Davi arrives
  EXPECT_EQ(copia.key(nova), -1);
  copia.setValue(nova, QStringLiteral("nome"), QStringLiteral("Davi"));
  EXPECT_TRUE(copia.isModified());

  saveWorkingCopies(c(), {&copia});
  EXPECT_EQ(filhos(), "1,1,Ana,10,5|3,1,Célia,3|4,2,de outro,4|5,1,Davi,<null>");
  // The changed and the inserted row were written by one transaction; the untouched one not.
  EXPECT_EQ(test::queryText(c(), "select count(distinct xmin::text) from filhos where id in (1, 5)"), "1");
  EXPECT_EQ(test::queryText(c(),
                            "select count(*) from filhos where id = 3 and xmin = (select xmin from filhos "
                            "where id = 1)"),
            "0");
  EXPECT_EQ(copia.key(nova), 5);  // the stored key written back
  EXPECT_FALSE(copia.isModified());
}

TEST_F(WorkingCopyTest, AFailureOnTheLastStatementLeavesTheDatabaseAndTheCopyAsTheyWere) {
  WorkingCopy copia(QStringLiteral("filhos"), {QStringLiteral("nome"), QStringLiteral("valor")});
  copia.load(c(), QStringLiteral("idpai"), 1);
  const QString antes = filhos();
  copia.setValue(0, QStringLiteral("nome"), QStringLiteral("Ana Maria"));
  copia.remove(2);
  const int nova = copia.append();
  copia.setValue(nova, QStringLiteral("nome"), QStringLiteral("proibido"));  // refused by the table
  EXPECT_THROW(saveWorkingCopies(c(), {&copia}), EDatabaseError);
  EXPECT_EQ(filhos(), antes);
  EXPECT_FALSE(c().InTransaction());
  ASSERT_EQ(copia.rowCount(), 3);
  EXPECT_EQ(copia.value(0, QStringLiteral("nome")).toString(), "Ana Maria");
  EXPECT_EQ(copia.key(nova), -1);
  EXPECT_EQ(copia.value(1, QStringLiteral("nome")).toString(), "Bruno");

  // Mended by the user, the same copy saves.
  copia.setValue(nova, QStringLiteral("nome"), QStringLiteral("Davi"));
  saveWorkingCopies(c(), {&copia});
  EXPECT_EQ(filhos(), "1,1,Ana Maria,1|2,1,Bruno,2|4,2,de outro,4|6,1,Davi,<null>");
}

TEST_F(WorkingCopyTest, ChildrenOfNewRowsGetTheStoredKeysAndGoWithRemovedParents) {
  c().Execute("insert into netos (idpai, idfilho, texto) values (1, 2, 'de Bruno')");
  WorkingCopy filhos(QStringLiteral("filhos"), {QStringLiteral("nome"), QStringLiteral("valor")});
  WorkingCopy netos(QStringLiteral("netos"), {QStringLiteral("idfilho"), QStringLiteral("texto")});
  netos.linkTo(QStringLiteral("idfilho"), filhos);
  filhos.load(c(), QStringLiteral("idpai"), 1);
  netos.load(c(), QStringLiteral("idpai"), 1);
  const int davi = filhos.append();
  filhos.setValue(davi, QStringLiteral("nome"), QStringLiteral("Davi"));
  const int neto = netos.append();
  netos.setValue(neto, QStringLiteral("idfilho"), filhos.key(davi));
  netos.setValue(neto, QStringLiteral("texto"), QStringLiteral("de Davi"));
  filhos.remove(1);  // Bruno, whose child row goes first
  netos.remove(0);
  saveWorkingCopies(c(), {&filhos, &netos});
  EXPECT_EQ(test::queryText(c(), "select n.texto, f.nome from netos n join filhos f on f.id = n.idfilho"),
            "de Davi,Davi");
  EXPECT_EQ(netos.value(0, QStringLiteral("idfilho")).toInt64(), filhos.key(2));
  EXPECT_GT(filhos.key(2), 0);
}

}  // namespace
}  // namespace kelpo::db
