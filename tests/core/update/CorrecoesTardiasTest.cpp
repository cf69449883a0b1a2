// Late payroll and eSocial corrections on the shapes older versions left.
#include "FixtureCorrecoes.h"
#include "core/update/TCorrecoesTardias.h"
#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

class CorrecoesTardias : public test::CorrecoesTeste {
 protected:
};

TEST_F(CorrecoesTardias, ValidityDatesSentToESocialReturnToTheirRecordByPhaseLatestReceiptLast) {
  soChaves("hierarquias");
  soChaves("cargos");
  soChaves("esocial_protocolo");
  soChaves("esocial_versao");
  c().Execute("insert into esocial_versao (id, versao, ativo) values (1, 'S_01_03_00', '1')");
  c().Execute(
      "insert into hierarquias (codigo, tipoInscricao, numInscricao, faseamento) values "
      "('01', '1', '11111111000191', '1'), ('02', '1', '22222222000191', '2')");
  c().Execute(
      "alter table cargos add column inicioValidade varchar(7), add column novaValidade varchar(7), "
      "add column inicioValidade2 varchar(7), add column novaValidade2 varchar(7)");
  c().Execute(
      "insert into cargos (codigo, inicioValidade, novaValidade2) values ('001', null, '2017-01'), "
      "('002', null, null), ('003', '2016-01', null)");
  c().Execute(
      "create table s1030_0_v_2_4_02 (kelpo_id integer primary key, iniValid_Kelpo_3 varchar(7), "
      "iniValid varchar(7), iniValid_Kelpo_1 varchar(7))");
  c().Execute(
      "insert into s1030_0_v_2_4_02 values (10, '2018-01', null, null), (11, '2018-01', '2019-05', null), "
      "(12, '2018-01', '', ''), (13, '2015-01', null, null)");
  // 001 in phase 1 with two accepted rows: the later receipt (read first by
  // id) wins; 002 in phase 2; 003's only row was rejected.
  c().Execute(R"(
insert into esocial_protocolo (id, tabela_esocial, tabela_kelpo, chave_kelpo, codigoHierarquia_kelpo, id_esocial,
                               recibo, codigo_retorno, tipo_informacao, dt_hr_recibo) values
  (1, 's1030_0_v_2_4_02', 'CARGOS', '001', '01', 11, 'r1', '201', 'ALT', '2019-06-01'),
  (2, 's1030_0_v_2_4_02', 'cargos', '001', '01', 10, 'r2', '201', 'INC', '2018-02-01'),
  (3, 's1030_0_v_2_4_02', 'cargos', '002', '02', 12, 'r3', '202', 'INC', '2018-02-01'),
  (4, 's1030_0_v_2_4_02', 'cargos', '003', '01', 13, null, '401', 'INC', null))");

  const QString triggersAntes = texto(
      "select string_agg(tgenabled::text, '') from pg_trigger where tgrelid = 'cargos'::regclass and not "
      "tgisinternal");
  for (int vez = 0; vez < 2; ++vez) {
    TCorrecoesTardias::UpdateValidadeInicialEventos(c(), nullptr);
    EXPECT_EQ(
        texto(
            "select string_agg(concat_ws('|', trim(codigo), coalesce(inicioValidade, ''), "
            "coalesce(novaValidade, ''), "
            "coalesce(inicioValidade2, ''), coalesce(novaValidade2, '')), ',' order by codigo) from cargos"),
        "001|2019-05|2019-05||2017-01,002|||2018-01|,003|2016-01|||");
  }
  // The triggers are as they were (the fixture had switched them off).
  EXPECT_EQ(texto("select string_agg(tgenabled::text, '') from pg_trigger where tgrelid = 'cargos'::regclass "
                  "and not tgisinternal"),
            triggersAntes);

  // Without an active version nothing moves.
  c().Execute("update esocial_versao set ativo = '0'");
  c().Execute("update cargos set inicioValidade = null");
  TCorrecoesTardias::UpdateValidadeInicialEventos(c(), nullptr);
  EXPECT_EQ(texto("select count(inicioValidade) from cargos"), "0");
}

TEST_F(CorrecoesTardias, TheForeignMunicipalityBecomes999999WithItsReferencesAndKeys) {
  soChaves("tabela_municipios");
  soChaves("hierarquias");
  const QString chaves =
      "select count(*) from pg_constraint where contype = 'f' and confrelid = 'tabela_municipios'::regclass";
  const QString antes = texto(chaves);
  c().Execute(
      "insert into tabela_municipios (codigo, nome) values ('000000', 'EXTERIOR ANTIGO'), ('355030', 'São "
      "Paulo')");
  c().Execute("insert into hierarquias (codigo, codMunicipio) values ('01', '000000'), ('02', '355030')");
  for (int vez = 0; vez < 2; ++vez) {
    TCorrecoesTardias::corrigirCodigoMunicipioExterior(c(), nullptr);
    EXPECT_EQ(texto("select string_agg(codigo || '=' || nome || '/' || coalesce(codigoDV, ''), ',' order by "
                    "codigo) from tabela_municipios"),
              "355030=São Paulo/,999999=Exterior/9999999");
    EXPECT_EQ(texto("select string_agg(codMunicipio, ',' order by codigo) from hierarquias"),
              "999999,355030");
    EXPECT_EQ(texto(chaves), antes);
  }
  EXPECT_NE(recusa("insert into hierarquias (codigo, codMunicipio) values ('03', '000000')"), "");
}

TEST_F(CorrecoesTardias, FamilyAllowanceBandsFollowTheCompetenceInForceAndNamesLoseTheirNumber) {
  soChaves("tabela_salariofamilia");
  soChaves("tabela_rpps_vigencias");
  soChavesNumeradas("tabela_rpps_abono_familia");
  soChaves("forma_ingressao");
  c().Execute(
      "insert into tabela_salariofamilia (id, ano, mes, faixa, valor) values (1, 2022, 1, 1500, 50), "
      "(2, 2023, 5, 1700, 60)");
  c().Execute(
      "insert into tabela_rpps_vigencias (id, ano, mes) values (1, 2023, 4), (2, 2023, 12), (3, 2021, 12)");
  c().Execute(
      "insert into forma_ingressao (codigo, nome) values ('05', '05. Concurso público'), ('13', '13. "
      "Outros'), "
      "('14', ' Nomeação ')");
  for (int vez = 0; vez < 2; ++vez) {
    TCorrecoesTardias::migracaoAbonoFamilia(c(), nullptr);
    TCorrecoesTardias::corrigirFormaIngressao(c(), nullptr);
    EXPECT_EQ(texto("select string_agg(idRppsVigencia || ':' || faixa || '=' || valor, ',' order by "
                    "idRppsVigencia) from tabela_rpps_abono_familia"),
              "1:1500.00=50.00,2:1700.00=60.00");
    EXPECT_EQ(texto("select string_agg(nome, ',' order by codigo) from forma_ingressao"),
              "Concurso público,13. Outros,Nomeação");
  }
}

}  // namespace
}  // namespace kelpo::core
