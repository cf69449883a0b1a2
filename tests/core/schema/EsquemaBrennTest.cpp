// The web API's tables as the program's first start creates them: their
// figures, the token table's key and log, and what a row gets by default.
#include "core/schema/modules/DeclaracaoModulos.h"
#include "fixtures/PrimeiroInicioTeste.h"
#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

class EsquemaBrenn : public test::PrimeiroInicioTeste {
 protected:
  void SetUp() override { iniciar(); }
};

TEST_F(EsquemaBrenn, TheTokenTableIsKeyedByTheHashAloneAndIsTheOnlyOneAudited) {
  QStringList tabelas;
  for (const schema::TabelaDecl& d : schema::kTabelasBrenn) tabelas << QString::fromUtf8(d.nome);
  EXPECT_EQ(figurasTabelas(tabelas), "4/32/0");
  EXPECT_EQ(texto("select string_agg(a.attname, ',') from pg_index i join pg_attribute a on a.attrelid = "
                  "i.indrelid and a.attnum = any(i.indkey) where i.indisprimary and i.indrelid = "
                  "'api_tokens'::regclass"),
            "token_hash");
  EXPECT_EQ(
      texto("select string_agg(c.relname, ',' order by c.relname) from pg_trigger t join pg_class c on "
            "c.oid = t.tgrelid where not t.tgisinternal and t.tgname like 'tr\\_%\\_briud' and c.relname in "
            "('api_tokens', 'brenn_acessos_app', 'brenn_processos_async', 'brenn_monitor_log')"),
      "api_tokens");
}

TEST_F(EsquemaBrenn, NewRowsTakeTodayNowAndTheInitialCodes) {
  ASSERT_FALSE(HasFatalFailure());
  c().Execute("insert into brenn_acessos_app (usuario, contexto) values ('ana', 'ESC_GER_GER')");
  EXPECT_EQ(texto("select (data = current_date) || ',' || contador || ',' || peso from brenn_acessos_app"),
            "true,1,1.00");
  c().Execute("insert into brenn_processos_async (servidor, rotina, idusuario) values ('s', 'r', 7)");
  EXPECT_EQ(texto("select (inicio_datahora between localtimestamp - interval '1 minute' and localtimestamp) "
                  "|| ',' || status || publico || reinicio from brenn_processos_async"),
            "true,000");
  // Declared with 9 fractional digits, held with the 6 the database keeps.
  EXPECT_EQ(texto("select format_type(atttypid, atttypmod) from pg_attribute where attrelid = "
                  "'brenn_processos_async'::regclass and attname = 'inicio_datahora'"),
            "timestamp(6) without time zone");
}

}  // namespace
}  // namespace kelpo::core
