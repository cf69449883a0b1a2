// The halves around the schema synchroniser: data set aside before it comes
// back after it, by identifier, and the backup tables go.
#include "CorrecoesTeste.h"
#include "core/update/TReconstrucoesEstrutura.h"

namespace kelpo::core::test {
namespace {

using Reconstrucoes = CorrecoesTeste;

TEST_F(Reconstrucoes, JudicialProcessesComeBackByIdentifierForPeopleEventsAndHierarchies) {
  for (const char* t : {"pessoas", "fp_eventos", "hierarquias"}) solta(QString::fromLatin1(t), true);
  solta("tabela_processos_judiciais");
  // The old shape: processes without an identifier, referred to by kind and number.
  c().Execute("alter table tabela_processos_judiciais rename to tpj_nova");
  c().Execute(
      "create table tabela_processos_judiciais (tipoProcesso varchar(1), numProcesso varchar(21), indDecisao "
      "varchar(2), dataDecisao date, indDeposito varchar(1), idVara varchar(4), codMunicipio varchar(7), "
      "ufVara "
      "varchar(2), indAutoria varchar(1), codHierarquiaMatriz varchar(15))");
  c().Execute(
      "insert into tabela_processos_judiciais (tipoProcesso, numProcesso) values ('J', '100'), ('A', '200'), "
      "('J', '300')");
  c().Execute("alter table pessoas add processoJudicial varchar(21)");
  c().Execute("alter table hierarquias add tipoProcRat varchar(1), add numProcRat varchar(21)");
  c().Execute(
      "alter table fp_eventos add tipoProcContribSindical varchar(1), add numProcContribSindical "
      "varchar(21), "
      "add tipoProcFGTS varchar(1), add numProcFGTS varchar(21), add tipoProcIRRF varchar(1), add "
      "numProcIRRF "
      "varchar(21), add tipoProcPrevSocial varchar(1), add numProcPrevSocial varchar(21), add column if not "
      "exists "
      "idProcFGTS integer");
  c().Execute("insert into pessoas (id, processoJudicial) values (1, '100'), (2, '999'), (3, null)");
  c().Execute(
      "insert into hierarquias (codigo, tipoProcRat, numProcRat) values ('H1', 'A', '200'), ('H2', null, "
      "null)");
  c().Execute(
      "insert into fp_eventos (codigo, nome, tipo, tipoProcFGTS, numProcFGTS) values ('E1', 'e', 'V', 'J', "
      "'300')");

  EXPECT_EQ(executar("TDadosPadraoFolha.AtualizaTabelaProcessosJudiciaisPreUpdate"), "OK;");
  EXPECT_EQ(texto("select count(*) from tabela_processos_judiciais"), "0");
  EXPECT_EQ(texto("select count(*) from pessoas where processoJudicial is not null"), "0");
  // What the synchroniser does in between: the table with identifiers.
  c().Execute("drop table tabela_processos_judiciais");
  c().Execute("alter table tpj_nova rename to tabela_processos_judiciais");
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(executar("TDadosPadraoFolha.AtualizaTabelaProcessosJudiciaisPosUpdate"), "OK;");

  const QString processo =
      "(select tipoProcesso || numProcesso from tabela_processos_judiciais where id = %1)";
  EXPECT_EQ(texto(QString("select string_agg(id || '=' || coalesce(%1, '-'), ',' order by id) from pessoas")
                      .arg(processo.arg("idProcessoJudicial"))),
            "1=J100,2=-,3=-");
  EXPECT_EQ(texto(QString("select coalesce(%1, '-') from fp_eventos where codigo = 'E1'")
                      .arg(processo.arg("idProcFGTS"))),
            "J300");
  EXPECT_EQ(texto(QString("select string_agg(codigo || '=' || coalesce(%1, '-'), ',' order by codigo) from "
                          "hierarquias")
                      .arg(processo.arg("idProcessoRAT"))),
            "H1=A200,H2=-");
  EXPECT_EQ(texto("select count(*) from tabela_processos_judiciais"), "3");
  EXPECT_EQ(texto("select string_agg(relname::text, ',' order by relname) from pg_class where relname like "
                  "'kelpo_13626%' and relnamespace = current_schema()::regnamespace"),
            "kelpo_13626_hierarquias");
}

TEST_F(Reconstrucoes, Mp936HoursSurviveTheTypeChangeAndItemsGetTheirDefaults) {
  solta("fp_lote_itens_mp936");
  solta("fp_lote_mp936");
  c().Execute(
      "insert into fp_lote_mp936 (id, dataAlteracao, aplicado) values (1, '2020-05-04', '2'), (2, "
      "'2020-06-01', '1')");
  c().Execute(
      "insert into fp_lote_itens_mp936 (id, idLoteMP936, cargaHorariaAnterior, cargaHorariaNova, retornado, "
      "cancelado) values (1, 1, 220, 110, null, null), (2, 2, 180, 90, null, 1), (3, 1, null, null, 0, 0)");
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(executar("TDadosPadraoFolha.ajustarCampoCargaHorariaMP936"), "OK;");
    EXPECT_EQ(executar("TDadosPadraoFolha.ajustarCampoCargaHoraria_2_MP936"), "OK;");
    EXPECT_EQ(executar("TDadosPadraoFolha.UpdateItensMP936"), "OK;");
  }
  EXPECT_EQ(
      texto(
          "select string_agg(concat_ws('|', id, coalesce(cargaHorariaAnterior::text, '-'), "
          "coalesce(cargaHorariaNova::text, '-'), retornado, cancelado, dataInicio::date), ',' order by id) "
          "from fp_lote_itens_mp936"),
      "1|220.00|110.00|1|0|2020-05-04,2|180.00|90.00|0|1|2020-06-01,3|-|-|0|0|2020-05-04");
  EXPECT_EQ(
      texto("select count(*) from pg_attribute where attrelid = 'fp_lote_itens_mp936'::regclass and attname "
            "in ('temp1', 'temp2')"),
      "0");
}

TEST_F(Reconstrucoes, ReceiptLogKeepsTheNewestRowOfEachKey) {
  solta("log_emissao_comprovantes");
  c().Execute(
      "insert into log_emissao_comprovantes (id, idPessoa, rotina, chave) values (1, 1, 'REC', 'K'), (2, 1, "
      "'REC', "
      "'K'), (3, 1, 'REC', 'K'), (4, 1, 'REC', 'L')");
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(executar("TDadosPadraoFolha.reestruturarTabelaLogComprovantes"), "OK;");
  EXPECT_EQ(texto("select string_agg(id::text, ',' order by id) from log_emissao_comprovantes"), "3,4");
}

TEST_F(Reconstrucoes, InternColumnsOfWorkersWithoutLinkGoAsideAndComeBackTrimmed) {
  solta("pessoas_cadastro_ini_sv");
  c().Execute(
      "insert into pessoas_cadastro_ini_sv (id, numeroLogra_InstEnsino, codMunicipio_InstEnsino) values "
      "(1, ' 12 ', '355030'), (2, null, null)");
  bool copiou = false;
  TReconstrucoesEstrutura::ClonaTabelaPessoasSemVinculo(c(), copiou);
  EXPECT_TRUE(copiou);
  EXPECT_EQ(
      texto("select count(*) from pg_attribute where attrelid = 'pessoas_cadastro_ini_sv'::regclass and "
            "attname = 'numerologra_instensino' and not attisdropped"),
      "0");
  // The synchroniser brings the columns back with their declared type.
  c().Execute(
      "alter table pessoas_cadastro_ini_sv add numeroLogra_InstEnsino varchar(10), add "
      "codMunicipio_InstEnsino "
      "varchar(6), add numeroLogra_AgeIntegracao varchar(10), add codMunicipio_AgeIntegracao varchar(6)");
  TReconstrucoesEstrutura::CorrecaoEstruturaTabelaPessoasSemvinculo(c(), copiou);
  EXPECT_EQ(texto("select string_agg(id || '=' || coalesce(numeroLogra_InstEnsino, '-') || '/' || "
                  "coalesce(codMunicipio_InstEnsino, '-'), ',' order by id) from pessoas_cadastro_ini_sv"),
            "1=12/355030,2=-/-");
  // A later run finds the side table there and sets nothing aside.
  TReconstrucoesEstrutura::ClonaTabelaPessoasSemVinculo(c(), copiou);
  EXPECT_FALSE(copiou);
  EXPECT_EQ(texto("select count(*) from pessoas_cadastro_ini_sv where numeroLogra_InstEnsino is not null"),
            "1");
}

}  // namespace
}  // namespace kelpo::core::test
