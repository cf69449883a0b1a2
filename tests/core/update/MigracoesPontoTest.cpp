// Time-keeping migrations on the shapes older versions left.
#include "FixtureCorrecoes.h"
#include "core/update/TMigracoesPonto.h"
#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

class MigracoesPonto : public test::CorrecoesTeste {};

TEST_F(MigracoesPonto, APeriodWithoutGroupBecomesOnePerGroupAndTimeRowsFollowThePersonsGroup) {
  soChaves("pt_grupos_batimentos");
  soChavesNumeradas("pt_periodos");
  soChaves("pt_calculado");
  soChavesNumeradas("pt_grupos_batimentos_pessoas");
  pessoas("1, 2");
  c().Execute("insert into pt_grupos_batimentos (id, nome) values (1, 'A'), (2, 'B'), (3, 'C')");
  c().Execute("update pessoas set idGrupoBatimento = 2, dataAdmissao = '1899-12-30' where id = 1");
  c().Execute("update pessoas set idGrupoBatimento = 1, dataAdmissao = '2015-03-02' where id = 2");
  c().Execute(
      "insert into pt_periodos (id, dataInicio, dataFim, fechado, processado) values (101, '2023-01-01', "
      "'2023-01-31', '1', '1'), (102, '2023-02-01', '2023-02-28', '0', '1')");
  c().Execute(
      "insert into pt_calculado (id, idPeriodo, idPessoa, valor) values (1, 101, 1, 8), (2, 101, 2, 4)");
  for (int vez = 0; vez < 2; ++vez) {
    TMigracoesPonto::ajustarPeriodos(c(), nullptr);
    TMigracoesPonto::GerarHistoricoGrupoBatimento(c(), nullptr);
    EXPECT_EQ(
        texto("select string_agg(concat_ws('|', to_char(dataInicio, 'MM'), idGrupoBatimento, bloqueado, "
              "liberadoPortal, processado), ',' order by dataInicio, idGrupoBatimento) from pt_periodos"),
        "01|1|1|1|1,01|2|1|1|1,01|3|1|1|1,02|1|0|0|0,02|2|0|0|0,02|3|0|0|0");
    // Person 1 is in group 2: its row moved to group 2's January period.
    EXPECT_EQ(
        texto("select string_agg(c.idPessoa || ':' || v.idGrupoBatimento, ',' order by c.idPessoa) from "
              "pt_calculado c join pt_periodos v on v.id = c.idPeriodo"),
        "1:2,2:1");
    EXPECT_EQ(texto("select string_agg(idPessoa || '=' || to_char(dataInicio, 'YYYY-MM-DD'), ',' order by "
                    "idPessoa) from pt_grupos_batimentos_pessoas"),
              "1=2014-01-01,2=2015-03-02");
  }
}

TEST_F(MigracoesPonto, ScheduleCodesTakeFourDigitsEverywhereAndDuplicatesKeepTheFirstRow) {
  soChaves("pt_escalas");
  soChaves("pt_escalas_formacao");
  soChaves("pt_espelhoPonto");
  soChaves("pt_pessoas_escalas");
  pessoas("1");
  // Older databases had no unique key on a person's schedules.
  c().Execute("drop index uk_pt_pessoas_escalas_idpessoa_codescala_datainicio");
  const QString chaves =
      "select count(*) from pg_constraint where contype = 'f' and confrelid = 'pt_escalas'::regclass";
  const QString chavesAntes = texto(chaves);
  c().Execute("insert into pt_escalas (codigo, nome) values ('12', 'Doze'), ('AB', 'Letras')");
  c().Execute("insert into pt_escalas_formacao (id, codEscala) values (1, '12')");
  c().Execute("insert into pt_espelhoPonto (id, idPessoa, prog_codEscala) values (1, 1, '12')");
  c().Execute(
      "insert into pt_pessoas_escalas (id, idPessoa, codEscala, dataInicio) values (7, 1, '12', "
      "'2023-01-01'), "
      "(5, 1, '12', '2023-01-01'), (9, 1, '12', '2023-01-01'), (6, 1, 'AB', '2023-01-01')");
  for (int vez = 0; vez < 2; ++vez) {
    TMigracoesPonto::RemoverEscalasDuplicadas(c(), nullptr);
    TMigracoesPonto::atualziaCamposCodEscala(c(), nullptr);
    EXPECT_EQ(
        texto("select concat_ws(',', (select string_agg(codigo, '/' order by codigo) from pt_escalas), "
              "(select codEscala from pt_escalas_formacao), (select prog_codEscala from pt_espelhoPonto), "
              "(select string_agg(id || '=' || codEscala, '/' order by id) from pt_pessoas_escalas))"),
        "0012/AB,0012,0012,5=0012/6=AB");
    EXPECT_EQ(texto(chaves), chavesAntes);
  }
}

}  // namespace
}  // namespace kelpo::core
