// The staging structure in a database: a first start of the whole
// dictionary creates it, with the defaults, sequences and cascades the
// staging writers rely on; a later run drops an old check constraint and
// otherwise leaves every object alone.
#include "core/base/Ganchos.h"
#include "core/esocial_staging/EstruturaESocial.h"
#include "core/schema/EstruturaTorvik.h"
#include "core/schema/RegistroObjetosBanco.h"
#include "core/sync/PrimeiroInicio.h"
#include "core/sync/TDBPostgresAnalyser.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"
#include "platform/db/DatabaseError.h"

#include <gtest/gtest.h>

namespace kelpo::core::esocial {
namespace {

using test::queryText;

class EsquemaESocial : public ::testing::Test {
 protected:
  void SetUp() override {
    registrarObjetosBanco();
    registrarEstruturaESocial();
    estrutura_ = std::make_unique<TEstruturaTorvik>();
    estrutura_->montarCamposExtras();
  }
  TDatabase& dic() { return estrutura_->Estrutura(); }

  std::unique_ptr<TEstruturaTorvik> estrutura_;
};

// Object ids of the staging tables, their constraints, indexes and triggers.
// Views are left out: every run recreates them around its table changes.
QString identidades(db::Connection& c) {
  return queryText(c, R"(
    select count(*), md5(string_agg(o, ',' order by o)) from (
      select c.relname || ':' || c.oid as o from pg_class c
       where c.relnamespace = (select oid from pg_namespace where nspname = current_schema())
         and c.relkind <> 'v'
      union all
      select k.conname || ':' || k.oid from pg_constraint k
       where k.connamespace = (select oid from pg_namespace where nspname = current_schema())
      union all
      select t.tgname || ':' || t.oid from pg_trigger t join pg_class c on c.oid = t.tgrelid
       where c.relnamespace = (select oid from pg_namespace where nspname = current_schema())
         and not t.tgisinternal) x)");
}

TEST_F(EsquemaESocial, AFirstStartBuildsTheStagingTablesAsTheirWritersExpect) {
  test::ScratchDatabase banco;
  db::Connection& c = banco.connection();
  TDBPostgresAnalyser analisador(c, &dic());
  ASSERT_TRUE(verificarPrimeiroInicio(analisador));
  ASSERT_FALSE(analisador.isErrorAnalyse()) << analisador.getErrorMessage();

  // A master of S-1.0 takes its source table and a key from its own sequence;
  // deleting it deletes its rows in every detail table.
  c.Execute(
      QStringLiteral("insert into s2200_0_v_s_1_0_00 (kelpo_chave, dependente, ideTrabSubstituido, "
                     "observacoes, treiCap) values ('1', 10, 20, 30, 40)"));
  EXPECT_EQ(queryText(c,
                      "select kelpo_tabela, kelpo_id = currval('sq_s2200_0_v_s_1_0_00') from "
                      "s2200_0_v_s_1_0_00"),
            "pessoas_cadastro_ini_vinc,True");
  for (const char* sql : {"insert into s2200_dep_v_s_1_0_00 (dependente) values (10)",
                          "insert into s2200_trs_v_s_1_0_00 (ideTrabSubstituido) values (20)",
                          "insert into s2200_obs_v_s_1_0_00 (observacoes) values (30)",
                          "insert into s2200_tre_v_s_1_0_00 (treiCap) values (40)"})
    c.Execute(QString::fromLatin1(sql));
  c.Execute("delete from s2200_0_v_s_1_0_00");
  EXPECT_EQ(queryText(c,
                      "select (select count(*) from s2200_dep_v_s_1_0_00) + (select count(*) from "
                      "s2200_trs_v_s_1_0_00) + (select count(*) from s2200_obs_v_s_1_0_00) + (select "
                      "count(*) from s2200_tre_v_s_1_0_00)"),
            "0");

  c.Execute("insert into S1000_0_V_S_1_0_00 (kelpo_chave) values ('1')");
  EXPECT_EQ(queryText(c, "select procEmi, kelpo_tabela from S1000_0_V_S_1_0_00"), "1,hierarquias");
  EXPECT_THROW(c.Execute("insert into s3000_0_v_s_1_1_00 (kelpo_chave) values ('1')"), db::EDatabaseError);

  // 2.5.00: the audit trigger named from the short log-trigger name, the
  // custom sequence of the deep tables, a cascade down the whole tree.
  EXPECT_EQ(
      queryText(
          c,
          "select count(*) from pg_trigger where tgname = 'tr_s1200_3_1_1_0v2500t1_briud' and tgrelid = "
          "'s1200_3_1_1_0_v_2_5_00'::regclass"),
      "1");
  EXPECT_EQ(
      queryText(
          c,
          "select count(*) from pg_class where relnamespace = current_schema()::regnamespace and relname in "
          "('sq_s1200_3_21111_0_v_2_5_00', "
          "'sq_s1200_v_s_1_0_00')"),
      "2");

  // The deepest S-1.3 chain goes with its master.
  c.Execute("insert into S1200_V_S_1_3_00 (kelpo_chave, dmDev_KELPO_1) values ('1', 1)");
  for (const char* sql :
       {"insert into S1200_dm_V_S_1_3_00 (dmDev, ideADC_KELPO_1) values (1, 2)",
        "insert into S1200_adc_V_S_1_3_00 (ideADC, idePeriodo_KELPO_1) values (2, 3)",
        "insert into S1200_perref_V_S_1_3_00 (idePeriodo, ideEstabLot_KELPO_2) values (3, 4)",
        "insert into S1200_estant_V_S_1_3_00 (ideEstabLot, remunPerAnt_KELPO_2) values (4, 5)",
        "insert into S1200_perant_V_S_1_3_00 (remunPerAnt, itensRemun_KELPO_2) values (5, 6)",
        "insert into S1200_verbant_V_S_1_3_00 (itensRemun) values (6)"})
    c.Execute(QString::fromLatin1(sql));
  EXPECT_EQ(queryText(c, "select kelpo_tabela from S1200_verbant_V_S_1_3_00"), "pessoas_processo_esocial");
  c.Execute("delete from S1200_V_S_1_3_00");
  EXPECT_EQ(queryText(c,
                      "select (select count(*) from S1200_dm_V_S_1_3_00) + (select count(*) from "
                      "S1200_perref_V_S_1_3_00) + (select count(*) from S1200_verbant_V_S_1_3_00)"),
            "0");
  EXPECT_EQ(queryText(c,
                      "select count(*) from pg_class where relnamespace = current_schema()::regnamespace and "
                      "relname = 'sq_s1200_iterm_v_s_1_1_00'"),
            "1");

  // The catalogue and the import log.
  c.Execute(
      "insert into esocial_eventos (id_versao, evento, descricao, grupo) values (1, 'S-1000', 'x', '1')");
  EXPECT_EQ(queryText(c, "select prioridade from esocial_eventos"), "9999");
  EXPECT_THROW(c.Execute("insert into esocial_eventos (id_versao, evento, descricao, grupo) values (1, "
                         "'S-1000', 'y', '1')"),
               db::EDatabaseError);
  c.Execute(
      "insert into esocial_eventos (id_versao, evento, descricao, grupo) values (2, 'S-1000', 'x', '1')");
  c.Execute("insert into esocial_matriz (id_evento, dependencia) select id, 'S-1005' from esocial_eventos");
  c.Execute("delete from esocial_eventos where id_versao = 2");
  EXPECT_EQ(queryText(c, "select count(*) from esocial_matriz"), "1");

  EXPECT_EQ(queryText(c,
                      "select count(*) from pg_constraint where contype = 'f' and conrelid = "
                      "'esocial_impxml_logcab'::regclass and confrelid = 'hierarquias'::regclass"),
            "1");
  c.Execute("insert into esocial_origem_xml (codigo, descricao) values ('o', 'origem')");
  // The header's codes of hierarquias are not what this test is about.
  c.Execute(
      "do $$ begin execute (select 'alter table esocial_impxml_logcab drop constraint ' || conname from "
      "pg_constraint where conrelid = 'esocial_impxml_logcab'::regclass and confrelid = "
      "'hierarquias'::regclass); end $$");
  c.Execute(
      "insert into esocial_impxml_logcab (id_origem, id_evento, codhierarquia, nome_arquivo, tabela_esocial, "
      "tabela_kelpo, campo_chave_kelpo, situacao) select o.id, e.id, 'h', 'a.xml', 't', 't', 'c', 0 from "
      "esocial_origem_xml o, esocial_eventos e");
  c.Execute("insert into esocial_impxml_logcab_arq (id_logcab) select id from esocial_impxml_logcab");
  c.Execute(
      "insert into esocial_impxml_logdet (id_logcab, situacao) select id, 0 from esocial_impxml_logcab");
  c.Execute("insert into esocial_impxml_logdet_arq (id_logdet) select id from esocial_impxml_logdet");
  c.Execute(
      "insert into esocial_impxml_logdet_oco (id_logdet, tipo, descricao) select id, 1, 'x' from "
      "esocial_impxml_logdet");
  EXPECT_THROW(
      c.Execute("insert into esocial_impxml_logcab_arq (id_logcab) select id from esocial_impxml_logcab"),
      db::EDatabaseError);
  c.Execute("delete from esocial_impxml_logcab");
  EXPECT_EQ(queryText(c,
                      "select (select count(*) from esocial_impxml_logcab_arq) + (select count(*) from "
                      "esocial_impxml_logdet) + (select count(*) from esocial_impxml_logdet_arq) + (select "
                      "count(*) from esocial_impxml_logdet_oco)"),
            "0");

  // A check left by an older version goes, on the table that holds it only,
  // though two tables declare its name; nothing else changes.
  c.Execute("alter table s2200_dep_v_s_1_0_00 add constraint chk_S2200_1_0_V_2_5_00_N_1379 check (true)");
  const QString antes = identidades(c);
  analisador.analyse(false, false);
  ASSERT_FALSE(analisador.isErrorAnalyse()) << analisador.getErrorMessage();
  EXPECT_EQ(
      queryText(c,
                "select count(*) from pg_constraint where conname = 'chk_s2200_1_0_v_2_5_00_n_1379' and "
                "connamespace = current_schema()::regnamespace"),
      "0");
  const QString depois = identidades(c);
  analisador.analyse(false, false);
  ASSERT_FALSE(analisador.isErrorAnalyse()) << analisador.getErrorMessage();
  EXPECT_EQ(identidades(c), depois);
  EXPECT_NE(antes, depois);

  // An audit trigger whose code is unchanged is left alone; one whose
  // recorded code differs is made again.
  const QString corpo = QStringLiteral(
      "select prosrc from pg_proc where proname = 'tr_s1000_0_v_2_5_00_briud_fn' "
      "and pronamespace = current_schema()::regnamespace");
  c.Execute(
      "create or replace function tr_s1000_0_v_2_5_00_briud_fn() returns trigger language plpgsql as "
      "$$ begin return new; end $$");
  analisador.analyse(false, false);
  ASSERT_FALSE(analisador.isErrorAnalyse()) << analisador.getErrorMessage();
  EXPECT_EQ(queryText(c, corpo), " begin return new; end ");
  c.Execute("comment on trigger tr_s1000_0_v_2_5_00_briud on s1000_0_v_2_5_00 is 'antiga'");
  analisador.analyse(false, false);
  ASSERT_FALSE(analisador.isErrorAnalyse()) << analisador.getErrorMessage();
  EXPECT_NE(queryText(c, corpo), " begin return new; end ");
  EXPECT_TRUE(queryText(c,
                        "select obj_description(oid, 'pg_trigger') from pg_trigger where tgname = "
                        "'tr_s1000_0_v_2_5_00_briud' and tgrelid = 's1000_0_v_2_5_00'::regclass")
                  .startsWith("kelpo:"));
}

}  // namespace
}  // namespace kelpo::core::esocial
