// A first start of the whole structure that fails halfway leaves the schema
// empty, and the next start builds everything a clean first start builds.
#include "core/schema/EstruturaTorvik.h"
#include "core/schema/RegistroObjetosBanco.h"
#include "core/sync/PrimeiroInicio.h"
#include "core/sync/TDBPostgresAnalyser.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

// Per kind of object of the role's schemas (packages included): how many,
// and a digest of their names and definitions.
QString retrato(db::Connection& c) {
  return test::queryText(c, R"(
    with proprios as (select oid, nspname from pg_namespace where nspowner = current_user::regrole),
    objetos as (
      select 'relação ' || c.relkind::text as tipo, n.nspname || '.' || c.relname as nome
        from pg_class c join proprios n on n.oid = c.relnamespace
      union all
      select 'restrição', n.nspname || '.' || k.conname || ' ' || pg_get_constraintdef(k.oid)
        from pg_constraint k join proprios n on n.oid = k.connamespace
      union all
      select 'trigger', pg_get_triggerdef(t.oid)
        from pg_trigger t join pg_class c on c.oid = t.tgrelid join proprios n on n.oid = c.relnamespace
       where not t.tgisinternal
      union all
      select 'rotina', n.nspname || '.' || p.proname || '(' || pg_get_function_identity_arguments(p.oid) || ')'
        from pg_proc p join proprios n on n.oid = p.pronamespace)
    select tipo, count(*), md5(string_agg(nome, ',' order by nome)) from objetos group by tipo order by tipo)");
}

// Halfway through the tables the server starts refusing every change, as
// it does after a time-out or any other error: the run fails there, with
// dozens of tables already created in its transaction.
struct RecusaNoMeio : IProgressoAnalise {
  db::Connection& conexao;
  int passos = 0;
  explicit RecusaNoMeio(db::Connection& c) : conexao(c) {}
  void passo() override {
    if (++passos == 40) conexao.Execute("set transaction_read_only = on");
  }
};

TEST(PrimeiroInicio, AFailedFirstStartLeavesNothingAndTheNextStartBuildsItAll) {
  registrarObjetosBanco();
  TEstruturaTorvik estrutura;
  estrutura.montarCamposExtras();
  TDatabase& dic = estrutura.Estrutura();

  test::ScratchDatabase limpo;
  TDBPostgresAnalyser referencia(limpo.connection(), &dic);
  ASSERT_TRUE(verificarPrimeiroInicio(referencia));
  ASSERT_FALSE(referencia.isErrorAnalyse()) << referencia.getErrorMessage();

  test::ScratchDatabase banco;
  db::Connection& c = banco.connection();
  TDBPostgresAnalyser analisador(c, &dic);
  RecusaNoMeio recusa(c);
  analisador.setProgresso(&recusa);
  ASSERT_TRUE(verificarPrimeiroInicio(analisador));
  ASSERT_TRUE(analisador.isErrorAnalyse());
  EXPECT_TRUE(analisador.getErrorMessage().contains("read-only transaction")) << analisador.getErrorMessage();
  EXPECT_EQ(retrato(c), "");
  EXPECT_EQ(analisador.Ocorrencias().join('|'), "");

  analisador.setProgresso(nullptr);
  ASSERT_TRUE(verificarPrimeiroInicio(analisador));
  ASSERT_FALSE(analisador.isErrorAnalyse()) << analisador.getErrorMessage();
  EXPECT_FALSE(verificarPrimeiroInicio(analisador));
  EXPECT_EQ(retrato(c), retrato(limpo.connection()));
}

}  // namespace
}  // namespace kelpo::core
