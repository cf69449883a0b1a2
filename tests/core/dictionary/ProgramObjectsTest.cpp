#include "core/dictionary/DictionaryError.h"
#include "core/dictionary/Job.h"
#include "core/dictionary/Package.h"
#include "core/dictionary/Trigger.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

TEST(TTrigger, RendersFunctionAndTriggerWithEventsInFixedOrder) {
  TTrigger t("TRG_X_BUD", "Pessoas", evBefore, acDelete | acUpdate);
  t.addSQL("begin");
  t.addSQL("return old;");
  t.addSQL("end;");
  EXPECT_EQ(t.getSql(), "begin\r\nreturn old;\r\nend;\r\n");
  const QString code = t.getTriggerCode();
  EXPECT_TRUE(code.startsWith(
      "create or replace function trg_x_bud_fn() returns trigger language plpgsql as $kelpo$"));
  EXPECT_TRUE(
      code.endsWith("create or replace trigger trg_x_bud before update or delete on pessoas for each row "
                    "execute function trg_x_bud_fn();"));
  TTrigger combinado("n", "t", evCompound, acInsert);
  EXPECT_TRUE(
      combinado.getTriggerCode().endsWith("after insert on t for each statement execute function n_fn();"));
}

TEST(TTrigger, UpdateColumnsAndTransitionTables) {
  TTrigger colunas("t_aru", "t", evAfter, acInsert | acUpdate);
  colunas.setColunasUpdate({"Codigo", "recibo"});
  EXPECT_TRUE(colunas.getTriggerCode().endsWith(
      "after insert or update of codigo, recibo on t for each row execute function t_aru_fn();"));

  TTrigger comando("t_asi", "t", evCompound, acInsert);
  comando.setReferencing({}, "Novos");
  EXPECT_TRUE(comando.getTriggerCode().endsWith(
      "after insert on t referencing new table as novos for each statement execute function t_asi_fn();"));
  comando.setAcao(acDelete);
  comando.setReferencing("antigos", "");
  EXPECT_TRUE(
      comando.getTriggerCode().contains("after delete on t referencing old table as antigos for each"));

  // What the server refuses is refused while the schema is declared.
  struct Caso {
    TEvento evento;
    TAcao acao;
    QStringList colunas;
    const char* novos;
  };
  const Caso recusados[] = {{evBefore, acInsert, {}, "n"},
                            {evAfter, acInsert | acUpdate, {}, "n"},
                            {evAfter, acUpdate, {"a"}, "n"},
                            {evAfter, acUpdate, {"a; drop table t"}, ""},
                            {evAfter, acInsert, {}, "n t"}};
  for (const Caso& c : recusados) {
    TTrigger t("x", "t", c.evento, c.acao);
    t.setColunasUpdate(c.colunas);
    t.setReferencing({}, c.novos);
    EXPECT_THROW(t.getTriggerCode(), EDictionaryError) << c.novos << c.colunas.join(',').toStdString();
  }
}

TEST(TJob, NameIsUpperCasedAndLimited) {
  TJob j("limpa_log", "PLSQL_BLOCK", "sysdate", true);
  EXPECT_EQ(j.getName(), "LIMPA_LOG");
  EXPECT_EQ(j.getPriority(), 3);
  EXPECT_NO_THROW(j.setName(QString(15, 'a')));
  try {
    j.setName(QString(16, 'a'));
    FAIL();
  } catch (const EDictionaryError& e) {
    EXPECT_EQ(e.Message(), "O nome do job não pode ter mais de 15 caracteres.");
  }
  EXPECT_EQ(j.getName(), QString(16, 'A'));
}

TEST(TJob, CalendarExpressionsBecomeCronSchedules) {
  struct Case {
    const char* intervalo;
    const char* cron;
  };
  constexpr Case casos[] = {
      {"FREQ=MINUTELY;INTERVAL=5", "*/5 * * * *"},
      {"FREQ=HOURLY", "0 * * * *"},
      {"FREQ=DAILY;BYHOUR=2;BYMINUTE=30", "30 2 * * *"},
      {"FREQ=WEEKLY;BYDAY=MON,FRI;BYHOUR=6", "0 6 * * 1,5"},
  };
  for (const Case& c : casos) {
    SCOPED_TRACE(c.intervalo);
    TJob j("J", "PLSQL_BLOCK", "sysdate", true);
    j.setRepeatInterval(c.intervalo);
    EXPECT_EQ(j.getCronSchedule(), c.cron);
  }
  TJob invalido("J", "PLSQL_BLOCK", "sysdate", true);
  invalido.setRepeatInterval("FREQ=YEARLY");
  EXPECT_THROW(invalido.getCronSchedule(), EDictionaryError);
}

TEST(TJob, ActionIsQuotedAndAOneTimeJobUnschedulesItself) {
  TJob j("gera", "PLSQL_BLOCK", "sysdate", true);
  j.Action() << "pck_kelpo_util.gerar('"
             << "x');";
  const QString code = j.getJobCode();
  EXPECT_TRUE(code.startsWith("select cron.unschedule(jobid) from cron.job where jobname = 'GERA';"));
  EXPECT_TRUE(
      code.contains("select cron.schedule('GERA', '* * * * *', 'do $kelpo$begin pck_kelpo_util.gerar(''x''); "
                    "end;$kelpo$; select cron.unschedule(''GERA'')');"))
      << code.toStdString();
}

TEST(TStoredProcedure, JoinsLinesAsAsked) {
  TStoredProcedure corrido("sp_x");
  corrido.addSQL("a := 1;");
  corrido.addSQL("b := 2;");
  EXPECT_EQ(corrido.getSql(), "a := 1;b := 2;");
  TStoredProcedure quebrado("sp_x", true);
  quebrado.addSQL("a := 1;");
  quebrado.addSQL("b := 2;");
  EXPECT_EQ(quebrado.getSql(), "a := 1;\r\nb := 2;");
  TStoredFunction f("fn_x");
  f.addParametros("p integer");
  f.setReturnType("integer");
  f.addSQL("return p;");
  EXPECT_EQ(f.GetMethodCode(),
            "CREATE OR REPLACE FUNCTION \r\nfn_x ( \r\np integer\r\n ) RETURNS integer LANGUAGE plpgsql AS "
            "$kelpo$\r\n BEGIN\r\nreturn p;\r\n END;\r\n$kelpo$");
}

TEST(TPackage, NamesTypesAndVisibility) {
  EXPECT_EQ(TPackage("folha").GetName(), TPackage(" pck_kelpo_folha ").GetName());
  TPackage p("folha", true);
  EXPECT_EQ(p.GetContext(), "ctx_kelpo_folha");
  EXPECT_EQ(p.GetContextSQL(),
            "insert into contextos_kelpo( contexto, conteudo ) values( 'ctx_kelpo_folha', null )");
  p.AddType("TLista", "table", "varchar(2)", vPublic);
  try {
    p.AddType("tlista", "table", "varchar(3)", vPrivate);
    FAIL();
  } catch (const EDictionaryError& e) {
    EXPECT_EQ(e.Message(), "O tipo 'tlista' informado já foi adicionado ao package pck_kelpo_folha");
  }
  EXPECT_EQ(p.AddProcedure(nullptr, vPublic), nullptr);
  auto* f = p.AddFunction(std::make_unique<TStoredFunction>("Soma"), vPrivate);
  f->addParametros("a integer");
  f->setReturnType("integer");
  f->addSQL("return a;");
  EXPECT_EQ(p.GetProcedure("SOMA"), f);
  EXPECT_FALSE(p.GetSpecSQL().contains("soma"));
  EXPECT_TRUE(p.GetSpecSQL().contains("create domain pck_kelpo_folha.tlista as varchar(2)[]"));
  EXPECT_TRUE(
      p.GetBodySQL().contains("create or replace function pck_kelpo_folha.soma(a integer) returns integer"));
}

}  // namespace
}  // namespace kelpo::core
