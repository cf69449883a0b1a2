// Repairs of the eSocial control data: register statuses from validity rows,
// return codes, the validity table rebuilt from protocols, and registers
// brought back from an exclusion made in error.
#include "FixtureCorrecoes.h"
#include "core/update/TCorrecoesProtocoloESocial.h"
#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

using S = TCorrecoesProtocoloESocial;

TEST(StatusRegistroESocial, FirstRuleThatAppliesWins) {
  struct Caso {
    QList<int> situacoes;
    int status;
  };
  const Caso casos[] = {{{15, 0}, 15},  {{15, 16}, 16}, {{10, 15}, 5},  {{6, 11}, 11}, {{0, 0}, 0},
                        {{10, 10}, 10}, {{6, 99}, 6},   {{99, 12}, 99}, {{12, 5}, 12}, {{3}, 5}};
  for (const Caso& c : casos) EXPECT_EQ(S::statusRegistro(c.situacoes), c.status) << c.situacoes.size();
}

class CorrecoesProtocoloESocial : public test::CorrecoesTeste {
 protected:
  void SetUp() override {
    CorrecoesTeste::SetUp();
    ASSERT_FALSE(HasFatalFailure());
    for (const char* t :
         {"esocial_versao", "esocial_protocolo", "esocial_protocolo_e", "lotacoes_tributarias", "fp_eventos"})
      soChaves(t);
    soChavesNumeradas("esocial_validadeeventos");
    c().Execute("insert into esocial_versao (id, versao, ativo) values (1, 'S_01_03_00', '1')");
  }
};

TEST_F(CorrecoesProtocoloESocial, StatusesComeFromValidityRowsByTheRegistersKeyAndCodesAreTrimmed) {
  c().Execute("insert into lotacoes_tributarias (id, codigo) values (7, '15'), (8, 'X')");
  c().Execute("insert into fp_eventos (codigo, esocial_status) values ('7', 0), ('0001', 0)");
  c().Execute(R"(
insert into esocial_validadeeventos (chave_kelpo, tabela_kelpo, codHierarquia, iniValidade, esocial_status) values
  ('7', 'lotacoes_tributarias', '01', '2021-01', 15), ('7', 'lotacoes_tributarias', '01', '2022-01', 16),
  ('0001', 'fp_eventos', '01', '2021-01', 10), ('0001', 'fp_eventos', '01', '2022-01', 15))");
  c().Execute(R"(
insert into esocial_protocolo (id, tabela_esocial, chave_kelpo, codigo_retorno) values
  (1, 's1010', 'a', ' 99'), (2, 's1010', 'b', '101'), (3, 's1010', 'c', '202'))");
  for (int vez = 0; vez < 2; ++vez) {
    S::AtualizarStatusEsocial(c(), nullptr);
    S::corrigirCampoCodigoRetorno(c(), nullptr);
    EXPECT_EQ(
        texto("select string_agg(id || '=' || coalesce(esocial_status::text, '-'), ',' order by id) from "
              "lotacoes_tributarias"),
        "7=16,8=0");
    EXPECT_EQ(
        texto(
            "select string_agg(trim(codigo) || '=' || esocial_status, ',' order by codigo) from fp_eventos"),
        "0001=5,7=0");
    EXPECT_EQ(
        texto("select string_agg('[' || codigo_retorno || ']', ',' order by id) from esocial_protocolo"),
        "[99],[101],[202]");
  }
}

TEST_F(CorrecoesProtocoloESocial, TheValidityTableIsRebuiltOnlyWhenEmptyFromTheLatestProtocol) {
  c().Execute(R"(
insert into esocial_protocolo (id, tabela_kelpo, chave_kelpo, codigoHierarquia_kelpo, inicioValidade, recibo,
                               codigo_retorno, protocolo) values
  (1, 'fp_eventos', '0001', '01', '2021-01', 'r', '401', 'p'),
  (2, 'fp_eventos', '0001', '01', '2021-01', 'r', '201', 'p'),
  (3, 'fp_eventos', '0002', '01', '2021-01', 'r', null, null),
  (4, 'fp_eventos', '0003', '01', '2021-01', null, '201', 'p'))");
  for (int vez = 0; vez < 2; ++vez) {
    S::InsertValidadeEventos(c(), nullptr);
    EXPECT_EQ(
        texto("select string_agg(chave_kelpo || '=' || esocial_status || '/' || enviarESocial, ',' order by "
              "chave_kelpo) from esocial_validadeeventos"),
        "0001=15/1,0002=10/1");
  }
}

TEST_F(CorrecoesProtocoloESocial,
       ARegisterExcludedInErrorComesBackWithItsStagingRowUnlessTheExclusionIsLatest) {
  soChaves("hierarquias");
  c().Execute("insert into hierarquias (codigo, esocial_status) values ('01', 3), ('02', 3)");
  c().Execute(R"(
create table if not exists s1000_0_v_2_4_02 (kelpo_id integer primary key, kelpo_chave varchar(20));
create table if not exists s1000_0_v_2_4_02_e (like s1000_0_v_2_4_02))");
  soChaves("s1000_0_v_2_4_02");
  soChaves("s1000_0_v_2_4_02_e");
  c().Execute("insert into s1000_0_v_2_4_02_e (kelpo_id, kelpo_chave) values (50, '01'), (51, '02')");
  // 01: excluded on 2019-03, then accepted again on 2019-05 (an exclusion
  // made in error). 02: its exclusion is the latest event.
  c().Execute(R"(
insert into esocial_protocolo (id, tabela_esocial, tabela_kelpo, campo_chave_kelpo, chave_kelpo, recibo,
                               dt_hr_recibo) values
  (1, 's3000_0_v_2_4_02', 'hierarquias', 'codigo', '01', 'x', '2019-03-01'),
  (2, 's3000_0_v_2_4_02', 'hierarquias', 'codigo', '02', 'x', '2019-06-01'))");
  c().Execute(R"(
insert into esocial_protocolo_e (id, tabela_esocial, tabela_kelpo, campo_chave_kelpo, chave_kelpo, id_esocial,
                                 recibo, dt_hr_recibo) values
  (10, 's1000_0_v_2_4_02', 'hierarquias', 'codigo', '01', 50, 'r', '2019-05-01'),
  (11, 's1000_0_v_2_4_02', 'hierarquias', 'codigo', '02', 51, 'r', '2019-05-01'))");
  for (int vez = 0; vez < 2; ++vez) {
    S::RecuperarRegistrosExcluidos(c(), nullptr);
    EXPECT_EQ(
        texto(
            "select string_agg(trim(codigo) || '=' || esocial_status, ',' order by codigo) from hierarquias"),
        "01=15,02=3");
    EXPECT_EQ(
        texto(
            "select concat_ws(';', (select string_agg(id::text, ',' order by id) from esocial_protocolo), "
            "(select string_agg(id::text, ',') from esocial_protocolo_e), (select string_agg(kelpo_id::text, "
            "',') from s1000_0_v_2_4_02), (select string_agg(kelpo_id::text, ',') from s1000_0_v_2_4_02_e))"),
        "1,2,10;11;50;51");
  }
}

}  // namespace
}  // namespace kelpo::core
