// Corrections of the registers that feed eSocial table events.
#include "FixtureCorrecoes.h"
#include "core/update/TCorrecoesCadastrosESocial.h"
#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

using R = TCorrecoesCadastrosESocial;

class CorrecoesCadastrosESocial : public test::CorrecoesTeste {};

TEST_F(CorrecoesCadastrosESocial, MovementCodesFillOnlyEmptyOnesAndOldStagingInscriptionKindsMove) {
  soChaves("tabela_movimentacoes");
  c().Execute(
      "insert into tabela_movimentacoes (codigo, codESocial) values ('03', null), ('18', ' '), ('20', '99'), "
      "('ZZ', null)");
  c().Execute(R"(
drop table if exists s1010_0_v_2_4_01 cascade;
create table s1010_0_v_2_4_01 (kelpo_id integer primary key, tpInsc integer);
insert into s1010_0_v_2_4_01 values (1, 3), (2, 1))");
  for (int vez = 0; vez < 2; ++vez) {
    R::AtualizarTabelaMovimentacoes(c(), nullptr);
    R::CorrigirTipoInscricaoEmpregador(c(), nullptr);  // most of its tables are absent
    EXPECT_EQ(texto("select string_agg(codigo || '=' || coalesce(codESocial, '-'), ',' order by codigo) from "
                    "tabela_movimentacoes"),
              "03=15,18=24,20=99,ZZ=-");
    EXPECT_EQ(
        texto("select string_agg(kelpo_id || '=' || tpInsc, ',' order by kelpo_id) from s1010_0_v_2_4_01"),
        "1=2,2=1");
  }
}

TEST_F(CorrecoesCadastrosESocial, PublicPositionFieldsAreClearedWithACopyOnlyUnderRegimeE) {
  soChaves("configuracoes");
  soChaves("cargos");
  c().Execute("insert into configuracoes (id, regimeEmpresa) values (1, 'P')");
  c().Execute("insert into cargos (codigo, numeroLei) values ('001', '123')");
  R::SetNullCargosPublicos(c(), nullptr);
  EXPECT_EQ(texto("select numeroLei from cargos"), "123");
  EXPECT_EQ(texto("select count(*) from pg_class where relname = 'cargos_tmp'"), "0");

  c().Execute("update configuracoes set regimeEmpresa = 'E'");
  R::SetNullCargosPublicos(c(), nullptr);
  EXPECT_EQ(texto("select coalesce(numeroLei, '-') from cargos"), "-");
  EXPECT_EQ(texto("select numeroLei from cargos_tmp"), "123");
}

TEST_F(CorrecoesCadastrosESocial, SuspensionDataOfAProcessMovesToItsOwnTable) {
  soChaves("tabela_processos_judiciais");
  soChavesNumeradas("info_suspensao_exigibilidade");
  c().Execute(R"(
insert into tabela_processos_judiciais (id, numProcesso, indDecisao, dataDecisao, indDeposito) values
  (1, 'P1', '05', null, null), (2, 'P2', '92', '2020-03-02', '1'), (3, 'P3', null, null, null))");
  for (int vez = 0; vez < 2; ++vez) {
    R::InserirInfonSuspensaoExigibilidade(c(), nullptr);
    EXPECT_EQ(
        texto("select string_agg(concat_ws('|', idProcesso, coalesce(to_char(dataDecisao, 'YYYY-MM-DD'), "
              "'-'), indDeposito, indSuspensao), ',' order by idProcesso) from info_suspensao_exigibilidade"),
        "1|-|N|05,2|2020-03-02|S|92");
    EXPECT_EQ(
        texto(
            "select count(*) from tabela_processos_judiciais where indDecisao is not null or dataDecisao is "
            "not null or indDeposito is not null"),
        "0");
  }
}

TEST_F(CorrecoesCadastrosESocial,
       OfTwoEstablishmentsOfOneInscriptionTheLatestAcceptedStaysWithTheOthersRows) {
  soChavesNumeradas("estabelecimentos");
  soChaves("esocial_protocolo");
  soChaves("hierarquias");
  c().Execute("insert into hierarquias (codigo) values ('01'), ('02')");
  c().Execute(R"(
insert into estabelecimentos (id, tipoInscricao, numInscricao, codHierarquia) values
  (1, '1', '11111111000191', null), (2, '1', '11111111000191', '01'), (3, '1', '99999999000191', '01'))");
  c().Execute(R"(
insert into esocial_protocolo (id, tabela_kelpo, chave_kelpo, codigoHierarquia_kelpo, inicioValidade, recibo,
                               dt_hr_recibo) values
  (1, 'estabelecimentos', '1', '02', '2019-01', 'r', '2020-05-01'),
  (2, 'estabelecimentos', '2', '01', '2019-01', 'r', '2019-05-01'))");
  for (int vez = 0; vez < 2; ++vez) {
    R::RemoverDuplicidadeCadadtroEstabelecimento(c(), nullptr);
    EXPECT_EQ(texto("select string_agg(id || '/' || codHierarquia, ',' order by id) from estabelecimentos"),
              "1/02,3/01");
    EXPECT_EQ(texto("select string_agg(id || '=' || chave_kelpo, ',' order by id) from esocial_protocolo"),
              "1=1,2=1");
  }
}

}  // namespace
}  // namespace kelpo::core
