// Obsolete eSocial triggers, packages and exclusion copies leave the schema;
// what is still in use stays, and a schema without them is no error.
#include "FixtureCorrecoes.h"
#include "core/update/TObjetosESocialObsoletos.h"
#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

using P = TObjetosESocialObsoletos;

class ObjetosESocialObsoletos : public test::CorrecoesTeste {
 protected:
  void todos() {
    for (auto passo :
         {&P::DroparTriggersCompoundESocial, &P::droparTriggersLogExclusao, &P::dropTriggerAvisoPrevio,
          &P::dropTriggerPessoasEsocialCV, &P::dropTriggerEventosTabela, &P::dropPackages,
          &P::droparTriggerLogeSocial, &P::ExcluirTabelasESocialExclusao, &P::excluirTabelasInuteisESocial,
          &P::eSocialS10_removerTriggersAdmPreliminar})
      passo(c(), nullptr);
  }
  QString tabelas() {
    return texto(
        "select string_agg(relname, ',' order by relname) from pg_class where relkind = 'r' and relnamespace "
        "= "
        "current_schema()::regnamespace and relname in ('s1010_0_v_2_4_02_e', 's1005_1_0_v_2_4_01_e', "
        "'s1200_0_v_2_4_02_e', 's2230_0_v_2_5_00_e', 's1010_0_v_2_4_02', 's1202_0_v_2_4_02', "
        "'s1207_1_0_v_2_4_01', 's1200_0_v_2_4_02')");
  }
  QString triggers() {
    return texto(
        "select string_agg(tgname, ',' order by tgname) from pg_trigger where not tgisinternal and tgname in "
        "('tr_s1010_0_v_2_4_02_e_briud', 'tr_teste_s1010_briud', 'tr_cargos020402_briud', "
        "'tr_cargos_teste_briud', 'tr_esocial_protocolo_ocr_briud')");
  }
};

TEST_F(ObjetosESocialObsoletos, RetiredObjectsGoAndTheOnesInUseStay) {
  todos();  // on the schema as a first start leaves it nothing fails

  c().Execute(R"(
create or replace function tf_teste_nada() returns trigger language plpgsql as $$ begin return new; end $$;
create table if not exists s1010_0_v_2_4_02_e (kelpo_id integer);
create table if not exists s1005_1_0_v_2_4_01_e (kelpo_id integer);
create table if not exists s1200_0_v_2_4_02_e (kelpo_id integer);
create table if not exists s2230_0_v_2_5_00_e (kelpo_id integer);
create table if not exists s1010_0_v_2_4_02 (kelpo_id integer);
create table if not exists s1202_0_v_2_4_02 (kelpo_id integer);
create table if not exists s1207_1_0_v_2_4_01 (kelpo_id integer);
create table if not exists s1200_0_v_2_4_02 (kelpo_id integer);
create or replace trigger tr_s1010_0_v_2_4_02_e_briud before insert on s1010_0_v_2_4_02_e
  for each row execute function tf_teste_nada();
create or replace trigger tr_teste_s1010_briud before insert on s1010_0_v_2_4_02
  for each row execute function tf_teste_nada();
create or replace trigger tr_cargos020402_briud before insert on cargos for each row execute function tf_teste_nada();
create or replace trigger tr_cargos_teste_briud before insert on cargos for each row execute function tf_teste_nada();
create or replace trigger tr_esocial_protocolo_ocr_briud before insert on esocial_protocolo_ocr
  for each row execute function tf_teste_nada();
create schema pck_kelpo_esocial_v02_04_02;
create function pck_kelpo_esocial_v02_04_02.nada() returns integer language sql as 'select 1';
)");
  for (int vez = 0; vez < 2; ++vez) {
    todos();
    EXPECT_EQ(tabelas(), "s1010_0_v_2_4_02,s1200_0_v_2_4_02,s1200_0_v_2_4_02_e,s2230_0_v_2_5_00_e");
    EXPECT_EQ(triggers(), "tr_cargos_teste_briud,tr_teste_s1010_briud");
    EXPECT_EQ(texto("select count(*) from pg_namespace where nspname like 'pck_kelpo_esocial_v02%'"), "0");
  }
}

}  // namespace
}  // namespace kelpo::core
