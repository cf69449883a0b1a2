#include "platform/db/RoutineCall.h"

#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"
#include "platform/db/DatabaseError.h"

#include <gtest/gtest.h>

namespace kelpo::db {
namespace {

class RoutineCallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    c().Execute("create type item as (codigo bigint, nome text, valor numeric(10,2))");
    c().Execute(
        R"(create function somar(p_itens item[], p_fator numeric, out p_total numeric, out p_nomes text,
                                        inout p_contador bigint) language plpgsql as $$
      begin
        select sum(i.valor * p_fator), string_agg(coalesce(i.nome, '<null>'), '|' order by i.codigo)
          into p_total, p_nomes from unnest(p_itens) i;
        p_contador := p_contador + cardinality(p_itens);
      end $$)");
    c().Execute(R"(create procedure marcar(p_a bigint, inout p_b text, out p_c text) language plpgsql as $$
      begin p_c := p_b || '!'; p_b := p_b || p_a; end $$)");
  }
  Connection& c() { return schema_.connection(); }
  QString refusal(RoutineCall& call) {
    try {
      call.execute();
    } catch (const EDatabaseError& e) {
      EXPECT_EQ(e.kind(), EDatabaseError::Kind::Usage);
      return e.Message();
    }
    return QStringLiteral("<executada>");
  }
  test::ScratchSchema schema_;
};

TEST_F(RoutineCallTest, CompositeArraysGoAsOneParameterAndOutValuesComeBack) {
  RoutineCall call(c(), "SOMAR");
  call.inComposites("p_itens", {{1, QString::fromUtf8("vírgula, \"aspas\" e \\barra"), 10.5},
                                {2, QString(), 2},
                                {3, "(parênteses)", rtl::Variant()}})
      .in("p_fator", 2)
      .inOut("p_contador", 40)
      .out("p_total")
      .out("P_NOMES");
  call.execute();
  EXPECT_EQ(call.value("p_total").toString(), "25");
  EXPECT_EQ(call.value("p_nomes").toString(),
            QString::fromUtf8("vírgula, \"aspas\" e \\barra|<null>|(parênteses)"));
  EXPECT_EQ(call.value("p_contador").toInt64(), 43);

  RoutineCall procedure(c(), schema_.name() + ".marcar");
  procedure.in("p_a", 7).inOut("p_b", "x").out("p_c");
  procedure.execute();
  EXPECT_EQ(procedure.value("p_b").toString(), "x7");
  EXPECT_EQ(procedure.value("p_c").toString(), "x!");
  EXPECT_THROW(procedure.value("p_a"), EDatabaseError);
}

TEST_F(RoutineCallTest, NamesAreCheckedAgainstTheInstalledRoutine) {
  RoutineCall absent(c(), "pck_kelpo_nada.somar");
  EXPECT_TRUE(refusal(absent).contains("pck_kelpo_nada.somar não está instalada"));
  RoutineCall unknownName(c(), "somar");
  unknownName.in("p_fator", 1).in("p_itens_errado", 1);
  EXPECT_TRUE(refusal(unknownName).contains("p_itens_errado"));
  RoutineCall wrongMode(c(), "marcar");
  wrongMode.in("p_a", 1).in("p_c", "x");  // an OUT parameter given as input
  EXPECT_TRUE(refusal(wrongMode).contains("\"p_c\""));
  RoutineCall injected(c(), "somar(); drop table x; --");
  EXPECT_TRUE(refusal(injected).contains("não está instalada"));
}

}  // namespace
}  // namespace kelpo::db
