// Conversions of stored eSocial values to the S-1.0 code lists: a code
// converted once is not converted again.
#include "FixtureCorrecoes.h"
#include "core/update/TAtualizacaoEstrutura.h"
#include "core/update/TConversoesESocialS10.h"
#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

using C = TConversoesESocialS10;

class ConversoesESocialS10 : public test::CorrecoesTeste {};

TEST_F(ConversoesESocialS10, TheImmigrantConditionIsRecodedOnceThroughTheDriver) {
  pessoas("1, 2, 3, 4, 5");
  c().Execute(
      "update pessoas set classificacaoCondicao = v.c from (values (1, '4'), (2, '3'), (3, '12'), (4, ''), "
      "(5, "
      "null)) v(id, c) where pessoas.id = v.id");
  for (int vez = 0; vez < 2; ++vez) {
    TAtualizacaoEstrutura atualizacao(c(), opcoes.pastaLogs);
    atualizacao.enfileirar(TFase::primeira, "TDadosPadrao_eSocial.ajustarCondicaoTrabImigrante", "15.9.11.0");
    atualizacao.executarFila();
    EXPECT_TRUE(atualizacao.falhas().isEmpty());
    // The second run would turn "1" into "7": the mark stops it.
    EXPECT_EQ(
        texto("select string_agg(id || '=' || coalesce(classificacaoCondicao, '-'), ',' order by id) from "
              "pessoas"),
        "1=1,2=7,3=6,4=,5=-");
  }
}

TEST_F(ConversoesESocialS10, AFixedWidthWorkingDayRegimeIsWidenedAndRecodedOnlyWhileItIsFixedWidth) {
  soChaves("pessoas_cadastro_ini_vinc");
  c().Execute("alter table pessoas_cadastro_ini_vinc alter column tpJornada type char(2)");
  const QString antes = texto(
      "select string_agg(tgenabled::text, '') from pg_trigger where tgrelid = "
      "'pessoas_cadastro_ini_vinc'::regclass "
      "and not tgisinternal");
  c().Execute(
      "insert into pessoas_cadastro_ini_vinc (id, tpJornada) values (1, '00'), (2, '01'), (3, '99'), (4, "
      "'2')");
  for (int vez = 0; vez < 2; ++vez) {
    C::eSocialS10_atualizarTipoJornada(c(), nullptr);
    EXPECT_EQ(
        texto("select string_agg(id || '=' || tpJornada, ',' order by id) from pessoas_cadastro_ini_vinc"),
        "1=4,2=2,3=9,4=2");
    EXPECT_EQ(
        texto("select data_type from information_schema.columns where table_schema = current_schema() and "
              "table_name = 'pessoas_cadastro_ini_vinc' and column_name = 'tpjornada'"),
        "character varying");
  }
  EXPECT_EQ(texto("select string_agg(tgenabled::text, '') from pg_trigger where tgrelid = "
                  "'pessoas_cadastro_ini_vinc'::regclass and not tgisinternal"),
            antes);
}

TEST_F(ConversoesESocialS10, ComplementaryDataOfWorkersWithoutBondComeFromTheirCategorysColumnsWhereEmpty) {
  pessoas("1, 2, 3, 4");
  c().Execute(
      "alter table pessoas add column dirsindical_categoria varchar(3), add column categoria_trab_ced "
      "varchar(3)");
  c().Execute(R"(
update pessoas set codCategoriaEsocial = v.cat, dirsindical_categoria = v.d, categoria_trab_ced = v.t,
                   info_compl_categoria = v.i
  from (values (1, '401', '101', '102', null), (2, '410', '101', '103', null), (3, '401', '101', null, '111'),
               (4, '304', '101', '102', null)) v(id, cat, d, t, i)
 where pessoas.id = v.id)");
  for (int vez = 0; vez < 2; ++vez) {
    C::eSocialMigrarInfoCompleTSV(c(), nullptr);
    EXPECT_EQ(
        texto("select string_agg(id || '=' || coalesce(info_compl_categoria, '-'), ',' order by id) from "
              "pessoas"),
        "1=101,2=103,3=111,4=-");
  }
}

}  // namespace
}  // namespace kelpo::core
