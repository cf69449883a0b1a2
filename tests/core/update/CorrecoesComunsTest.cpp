// Switching a table's triggers off around a correction: only those that are
// on, back on afterwards, and rolled back with the work.
#include "core/update/CorrecoesComuns.h"

#include "fixtures/QStringPrinter.h"
#include "fixtures/ScratchSchemaTest.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kelpo::core::correcoes {
namespace {

class CorrecoesComuns : public test::ScratchSchemaTest {
 protected:
  void SetUp() override {
    c.Execute(QStringLiteral(R"(
      create table alvo (id int, n int);
      create function marca() returns trigger language plpgsql as $$ begin new.n := 99; return new; end $$;
      create trigger tr_ligado before insert on alvo for each row execute function marca();
      create trigger tr_desligado before insert on alvo for each row execute function marca();
      alter table alvo disable trigger tr_desligado;
    )"));
  }
  QString estados() {
    return texto(
        "select string_agg(tgname || '=' || tgenabled::text, ',' order by tgname) from pg_trigger "
        "where tgrelid = 'alvo'::regclass and not tgisinternal");
  }
};

TEST_F(CorrecoesComuns, OnlyTheTriggersThatWereOnAreSwitchedAndComeBack) {
  QString durante;
  semTriggers(c, QStringLiteral("ALVO"), [&] {
    durante = estados();
    c.Execute(QStringLiteral("insert into alvo values (1, 0)"));
  });
  EXPECT_EQ(durante, "tr_desligado=D,tr_ligado=D");
  EXPECT_EQ(estados(), "tr_desligado=D,tr_ligado=O");  // the one kept off stays off
  EXPECT_EQ(texto("select n from alvo"), "0");

  semTriggers(c, QStringLiteral("alvo"), QStringList{}, [&] { durante = estados(); });
  EXPECT_EQ(durante, "tr_desligado=D,tr_ligado=D");
  EXPECT_EQ(estados(), "tr_desligado=D,tr_ligado=O");

  semTriggers(c, QStringLiteral("alvo"), {QStringLiteral("TR_LIGADO"), QStringLiteral("tr_outro")},
              [&] { durante = estados(); });
  EXPECT_EQ(durante, "tr_desligado=D,tr_ligado=D");
  EXPECT_EQ(estados(), "tr_desligado=D,tr_ligado=O");

  // A failure inside the step's transaction takes the switching back with the work.
  c.Execute(QStringLiteral("begin"));
  EXPECT_FALSE(
      tentar(c, [&] { semTriggers(c, QStringLiteral("alvo"), [] { throw std::runtime_error("falhou"); }); }));
  c.Execute(QStringLiteral("commit"));
  EXPECT_EQ(estados(), "tr_desligado=D,tr_ligado=O");

  bool rodou = false;
  semTriggers(c, QStringLiteral("sem_tabela"), [&] { rodou = true; });
  EXPECT_TRUE(rodou);
  rodou = false;
  semTriggers(c, QStringLiteral("sem_tabela"), {}, [&] { rodou = true; });
  EXPECT_FALSE(rodou);
}

}  // namespace
}  // namespace kelpo::core::correcoes
