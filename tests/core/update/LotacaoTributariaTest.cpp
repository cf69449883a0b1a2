// The tax lotations carried from the departments register to their own on a
// database of the older shape: accepted S-1020 events, departments, staging
// rows, establishments, persons, validity rows and SEFIP takers.
#include "FixtureCorrecoes.h"
#include "core/update/TAtualizacaoEstrutura.h"
#include "core/update/TLotacaoTributaria.h"
#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

class LotacaoTributaria : public test::CorrecoesTeste {
 protected:
  void SetUp() override {
    CorrecoesTeste::SetUp();
    ASSERT_FALSE(HasFatalFailure());
    for (const char* t : {"hierarquias", "departamentos", "esocial_protocolo", "estabelecimentos",
                          "fp_sefip_info_tomadores", "lotacoes_tributarias", "pessoas_registroAlteracao"})
      soChavesNumeradas(t);
    soChavesNumeradas("esocial_validadeeventos");
    soChavesNumeradas("estabelecimentos");
    pessoas("1, 2");
    c().Execute(R"(
create table if not exists esocial_eventos (evento varchar(10), tabela_kelpo varchar(60), prioridade integer);
drop table if exists s1020_0_v_2_5_00 cascade;
create table s1020_0_v_2_5_00 (kelpo_id integer primary key, kelpo_tabela varchar(40), kelpo_chave varchar(40),
                               fpas integer, codTercs varchar(4), fpas_kelpo_1 integer, codTercs_kelpo_1 varchar(4)))");
    soChavesNumeradas("esocial_eventos");
    c().Execute("insert into esocial_eventos (evento, tabela_kelpo) values ('S-1020', 'departamentos')");
    c().Execute(
        "insert into hierarquias (codigo, tipoInscricao, numInscricao) values ('01', '1', "
        "'11111111000191'), ('02', '1', '22222222000191')");
    // 10: a lotation in two hierarchies; 20: type 90, no inscription; 30: no
    // FPAS anywhere; 40: FPAS only in its accepted staging row.
    c().Execute(R"(
insert into departamentos (codigo, nome, tipoLotacao, tipoInscricao, numInscricao, codFPAS, codTerceiros) values
  ('10', 'Matriz', '03', '1', '11111111000191', '515', '0115'),
  ('20', 'Obra', '90', '1', '33333333000191', '515', '0115'),
  ('30', 'Sem FPAS', '03', '1', '44444444000191', null, null),
  ('40', 'Filial', '03', '3', '55555555555', null, null))");
    c().Execute(R"(
insert into s1020_0_v_2_5_00 (kelpo_id, kelpo_tabela, kelpo_chave, fpas, codTercs) values
  (100, 'departamentos', '10', 515, '0115'), (101, 'departamentos', '10', 515, '0115'),
  (102, 'departamentos', '20', 515, '0115'), (103, 'departamentos', '30', null, null),
  (104, 'departamentos', '40', 507, '0079'), (105, 'Departamentos_proc', '40', null, null))");
    c().Execute(R"(
insert into esocial_protocolo (id, tabela_esocial, tabela_kelpo, campo_chave_kelpo, chave_kelpo,
                               codigoHierarquia_kelpo, id_esocial, tipo_informacao, recibo, dt_hr_recibo) values
  (1, 's1020_0_v_2_5_00', 'departamentos', 'codigo', '10', '01', 100, 'INC', 'r1', '2019-01-10'),
  (2, 's1020_0_v_2_5_00', 'departamentos', 'codigo', '10', '02', 101, 'INC', 'r2', '2019-01-10'),
  (3, 's1020_0_v_2_5_00', 'departamentos', 'codigo', '20', '01', 102, 'INC', 'r3', '2019-01-10'),
  (4, 's1020_0_v_2_5_00', 'departamentos', 'codigo', '30', '01', 103, 'INC', 'r4', '2019-01-10'),
  (5, 's1020_0_v_2_5_00', 'departamentos', 'codigo', '40', '01', 104, 'INC', 'r5', '2019-01-10'))");
    c().Execute(R"(
insert into esocial_validadeeventos (tabela_kelpo, chave_kelpo, codHierarquia, iniValidade) values
  ('departamentos', '10', '01', '2019-01'), ('Departamentos ', '99', '01', '2019-01'))");
    c().Execute("insert into estabelecimentos (id, codDepartamento, nome) values (500, '10', 'Sede')");
    c().Execute(R"(
update pessoas set codDepartamento = '10', codHierarquia = '01', codigo = id,
                   dataRescisao = case when id = 2 then date '2017-05-01' end)");
    c().Execute(
        "insert into fp_sefip_info_tomadores (codDepartamento, codHierarquia) values ('10', '01'), ('30', "
        "'01')");
  }
  QString lotacoes() {
    return texto(
        "select string_agg(concat_ws('|', trim(codigo), codHierarquia, tipo, coalesce(tipoInscricao, '-'), "
        "coalesce(numInscricao, '-'), fpas, codTerceiros), ',' order by codigo, codHierarquia) from "
        "lotacoes_tributarias");
  }
  QString id(const char* codigo, const char* hierarquia) {
    return texto(
        QStringLiteral("select id from lotacoes_tributarias where trim(codigo) = '%1' and codHierarquia = "
                       "'%2'")
            .arg(codigo, hierarquia));
  }
};

TEST_F(LotacaoTributaria, DepartmentsWithAcceptedEventsBecomeLotationsAndEverythingPointsAtThemOnce) {
  for (int vez = 0; vez < 2; ++vez) {
    TLotacaoTributaria::migrarS1020NovaTabelaPre(c(), nullptr);
    TLotacaoTributaria::migrarS1020NovaTabelaPos(c(), nullptr);
    EXPECT_EQ(lotacoes(),
              "10|01|03|1|11111111000191|515|0115,10|02|03|1|11111111000191|515|0115,"
              "20|01|90|-|-|515|0115,40|01|03|2|55555555555|507|0079");
    const QString l10 = id("10", "01");
    EXPECT_EQ(
        texto("select string_agg(chave_kelpo, ',' order by chave_kelpo) from esocial_validadeeventos where "
              "tabela_kelpo = 'lotacoes_tributarias'"),
        QStringList({l10, "bk:99"}).join(','));
    EXPECT_EQ(texto("select string_agg(campo_chave_kelpo || '=' || chave_kelpo, ',' order by id) from "
                    "esocial_protocolo where id in (1, 5)"),
              "id=" + l10 + ",id=" + id("40", "01"));
    EXPECT_EQ(texto("select string_agg(kelpo_id || '=' || kelpo_tabela || '/' || kelpo_chave, ',' order by "
                    "kelpo_id) from s1020_0_v_2_5_00 where kelpo_id in (100, 105)"),
              "100=lotacoes_tributarias/" + l10 + ",105=lotacoes_processos/40");
    // The establishment of department 10 takes the first hierarchy; the
    // second gets a copy queued for eSocial.
    EXPECT_EQ(
        texto("select string_agg(trim(codDepartamento) || '/' || codHierarquia || '/' || esocial_status, ',' "
              "order by codHierarquia) from estabelecimentos"),
        "10/01/0,10/02/5");
    EXPECT_EQ(texto("select string_agg(id || '=' || coalesce(idLotacao::text, '-') || '/' || "
                    "coalesce(idEstabelecimento::text, '-'), ',' order by id) from pessoas"),
              "1=" + l10 + "/500,2=-/-");
    EXPECT_EQ(
        texto(
            "select string_agg(trim(codDepartamento) || '=' || coalesce(idLotacao::text, '-'), ',' order by "
            "codDepartamento) from fp_sefip_info_tomadores"),
        "10=" + l10 + ",30=-");
  }
}

}  // namespace
}  // namespace kelpo::core
