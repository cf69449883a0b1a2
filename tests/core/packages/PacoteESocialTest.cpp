// The eSocial helper package, installed in a database of its own.
#include "core/schema/packages/PackageCollection.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/TabelasPacotes.h"
#include "platform/db/DatabaseError.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

class PacoteESocial : public ::testing::Test {
 protected:
  void SetUp() override {
    test::criarTabelas(c, {"esocial_protocolo",
                           "esocial_protocolo_xml",
                           "esocial_protocolo_ocr",
                           "esocial_protocolo_e",
                           "esocial_protocolo_xml_e",
                           "esocial_protocolo_ocr_e",
                           "esocial_validadeeventos",
                           "criticas_esocial_tmp",
                           "esocial_versao",
                           "esocial_eventos",
                           "esocial_versao_tabelas",
                           "hierarquias",
                           "pessoas",
                           "sindicatos",
                           "hist_sindicatos",
                           "tabela_municipios",
                           "tipo_logradouro",
                           "tabela_grauescolaridades",
                           "cargahoraria",
                           "tabela_paises",
                           "fp_grupos_pagamento",
                           "pessoas_movimentacoes",
                           "rescisoes",
                           "pt_batimentos",
                           "cessacoes",
                           "terminocontratos",
                           "hist_pessoas"});
    ASSERT_EQ(test::instalarPacote(c, *TPackageCollection::GetPackageESocial()), "");
  }
  QString texto(const QString& sql) { return test::queryText(c, sql); }
  // One queue call of a record of `pessoas`, as the per-layout packages make it.
  void protocolo(const char* xml, const char* eventoId, const char* agendamento = nullptr) {
    c.Query(
        "select pck_kelpo_esocial.insertorupdateprotocolo('S-2230', '0', 'pessoas', 'id', '7', '1.3', '01', "
        "'INC', null, :xml, :evento, :agenda)",
        {{"xml", xml ? rtl::Variant(xml) : rtl::Variant()},
         {"evento", eventoId ? rtl::Variant(eventoId) : rtl::Variant()},
         {"agenda", agendamento ? rtl::Variant(agendamento) : rtl::Variant()}});
  }

  test::ScratchDatabase banco;
  db::Connection& c = banco.connection();
};

TEST_F(PacoteESocial, TheEventIdentifierHoldsTheInscriptionTheMomentAndTheCounter) {
  c.BeginTrans();  // one moment for both reads
  const QString id = texto("select pck_kelpo_esocial.getidregistro('1', '12345678')");
  EXPECT_EQ(id.size(), 36);
  EXPECT_TRUE(id.startsWith("ID112345678000000")) << id;
  EXPECT_EQ(id.mid(17, 14), texto("select to_char(localtimestamp, 'YYYYMMDDHH24MISS')"));
  EXPECT_EQ(id.right(5), "00001");
  c.RollbackTrans();
}

TEST_F(PacoteESocial, CodeFunctions) {
  struct Caso {
    const char* sql;
    const char* esperado;
  };
  const Caso casos[] = {
      {"pck_kelpo_esocial.ismodifyable('201')", "0"},
      {"pck_kelpo_esocial.ismodifyable(null)", "1"},
      {"pck_kelpo_esocial.ismodifyable('501')", "1"},
      {"pck_kelpo_esocial.ismodifyable('401')", "0"},
      {"pck_kelpo_esocial.iswaitting(null, 'p1', '101', '0')", "1"},
      {"pck_kelpo_esocial.iswaitting('r1', 'p1', '201', '0')", "0"},
      {"pck_kelpo_esocial.istsv(null)", "1"},
      {"pck_kelpo_esocial.istsv('701')", "1"},
      {"pck_kelpo_esocial.istsv('103')", "0"},
      {"pck_kelpo_esocial.istsvopcional('903')", "1"},
      {"pck_kelpo_esocial.isagentepublico('313')", "1"},
      {"pck_kelpo_esocial.isagentepublico('101')", "0"},
      {"pck_kelpo_esocial.getnuminscricaohierarquia('2000', '12345678000199')", "12345678"},
      {"pck_kelpo_esocial.getnuminscricaohierarquia('1040', '12345678000199')", "12345678000199"},
      {"pck_kelpo_esocial.getnuminscricaohierarquia('2000', '12345678901')", "12345678901"},
      {"pck_kelpo_esocial.gettipoinscricaohierarquia('2')", "0"},
      {"pck_kelpo_esocial.gettipoinscricaohierarquia('4')", "<null>"},
      {"pck_kelpo_esocial.getcodretencaoir('P', '101', 'PLR')", "3533"},
      {"pck_kelpo_esocial.getcodretencaoir('F', '701', 'FOL')", "0588"},
      {"pck_kelpo_esocial.trocarescapes('&lt;')", "&amp;lt;"},
      {"pck_kelpo_esocial.trocarescapes('a\"b''c>')", "a&quot;b&apos;c&gt;"},
      {"pck_kelpo_esocial.strparaxml('São João - Centro/Sul (ç)')", "Sao Joao  CentroSul c"},
      {"pck_kelpo_esocial.getpaisesocial(99)", "<null>"},
      {"(pck_kelpo_esocial.terro_20081()).codigo", "-20081"},
      {"(pck_kelpo_esocial.terro_20081()).descricao",
       "O registro possui um evento de exclusão (S-3000) que está pendente de validação no eSocial. Aguarde "
       "o "
       "retorno."},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.sql);
    EXPECT_EQ(texto(QStringLiteral("select ") + caso.sql), caso.esperado);
  }
}

TEST_F(PacoteESocial, TheChangeableErrorTextsLastForTheSession) {
  EXPECT_TRUE(texto("select (pck_kelpo_esocial.erro_20050()).descricao")
                  .startsWith("Não é possível fazer uma retificação"));
  c.Execute("select set_config('pck_kelpo_esocial.erro_20050_descricao', 'Outro texto', false)");
  EXPECT_EQ(texto("select pck_kelpo_esocial.erro_20050()"), "(-20050,\"Outro texto\")");
}

TEST_F(PacoteESocial, AWaitingQueueRowIsRefreshedNotRepeated) {
  protocolo("<a/>", "ID1");
  protocolo("<b/>", "ID2");
  EXPECT_EQ(
      texto(
          "select p.tabela_esocial, p.eventoid, x.xml from esocial_protocolo p join esocial_protocolo_xml x "
          "on x.id_esocial_protocolo = p.id"),
      "S-2230,ID2,<b/>");
  // A refresh that only reschedules keeps the identifier; a date gone by means now.
  c.BeginTrans();
  protocolo(nullptr, nullptr, "2020-01-01");
  EXPECT_EQ(texto("select eventoid || (dt_hr_inclusao = localtimestamp(0))::text from esocial_protocolo"),
            "ID2true");
  c.RollbackTrans();
  protocolo(nullptr, nullptr, "2999-01-01");
  EXPECT_EQ(texto("select count(*), max(eventoid), to_char(max(dt_hr_inclusao), 'YYYY-MM-DD') from "
                  "esocial_protocolo"),
            "1,ID2,2999-01-01");
  // Once the sender takes it, the next call queues a new row.
  c.Execute("update esocial_protocolo set status_gerenciador = '1'");
  protocolo("<c/>", "ID3");
  EXPECT_EQ(texto("select count(*) from esocial_protocolo"), "2");
}

TEST_F(PacoteESocial, QueueQueriesOfARecord) {
  c.Execute(
      "insert into esocial_protocolo (id, tabela_kelpo, chave_kelpo, tabela_esocial, id_esocial, recibo, "
      "protocolo, "
      "codigo_retorno, status_gerenciador, tipo_informacao) values "
      "(1, 'pessoas', '7', 'S-2200', 0, 'R1', 'P1', '201', '2', 'INC'),"
      "(2, 'pessoas', '7', 'S-2205', 0, null, 'P2', null, '2', 'ALT'),"
      "(3, 'pessoas', '7', 'S-2205', 0, null, null, '401', '0', 'ALT')");
  EXPECT_EQ(texto("select pck_kelpo_esocial.getrecscantmodify('7', 'PESSOAS')"), "1");
  EXPECT_EQ(texto("select pck_kelpo_esocial.getreciboNumber('7', 'pessoas')"), "R1");
  EXPECT_EQ(texto("select pck_kelpo_esocial.getidmodifyable('7', 'pessoas', 'S-2205')"), "0");
  EXPECT_EQ(texto("select pck_kelpo_esocial.getidmodifyable('7', 'pessoas', 'S-2200')"), "-1");
  // An exclusion of a dated event counts only with its date.
  c.Execute("insert into esocial_versao (id, versao, ativo) values (1, 'S.01.03.00', '1')");
  c.Execute(
      "insert into esocial_eventos (evento, id_versao, tabela_kelpo) values ('S-2206', 1, 'contratos')");
  c.Execute(
      "insert into esocial_protocolo (id, tabela_kelpo, chave_kelpo, tabela_esocial, id_esocial, "
      "tipo_informacao, "
      "dt_alteracao) values (4, 'contratos', '9', 'S-3000', 0, 'EXC', '2024-05-01')");
  EXPECT_EQ(texto("select pck_kelpo_esocial.hasexclusionevt('S-2206', 'S.01.03.00', '9')"), "0");
  EXPECT_EQ(texto("select pck_kelpo_esocial.hasexclusionevt('S-2206', 'S.01.03.00', '9', '2024-05-01')"),
            "1");
}

TEST_F(PacoteESocial, TheStatusOfATableRegisterFollowsItsValidities) {
  c.Execute("create table cadastro_teste (id bigint primary key, esocial_status varchar(3))");
  c.Execute("insert into cadastro_teste values (1, null)");
  struct Caso {
    const char* validades;
    const char* esperado;
  };
  const Caso casos[] = {{"15,0", "15"}, {"11,15", "11"}, {"6,15", "6"},
                        {"", "0"},      {"15,16", "16"}, {"12,15", "12"}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.validades);
    c.Execute("delete from esocial_validadeeventos");
    c.Query(
        "insert into esocial_validadeeventos (chave_kelpo, tabela_kelpo, esocial_status) "
        "select '1', 'cadastro_teste', s from unnest(string_to_array(nullif(:v, ''), ',')) s",
        {{"v", caso.validades}});
    c.Execute("select pck_kelpo_esocial.setstatusesocialcadastrobasico('1', 'cadastro_teste')");
    EXPECT_EQ(texto("select esocial_status from cadastro_teste"), caso.esperado);
  }
}

TEST_F(PacoteESocial, AnAcceptedExclusionArchivesTheListedReceiptsAndKeepsTheExclusion) {
  c.Execute(
      "insert into esocial_protocolo (id, tabela_kelpo, chave_kelpo, tabela_esocial, id_esocial, recibo, "
      "tipo_informacao) values (1, 'pessoas', '7', 'S-2205', 0, 'R1', 'ALT'), (2, 'pessoas', '7', 'S-2205', "
      "0, "
      "'R2', 'ALT'), (3, 'pessoas', '7', 'S-3000', 0, 'R3', 'EXC')");
  c.Execute(
      "insert into esocial_protocolo_xml (id_esocial_protocolo, xml) values (1, '<r1/>'), (2, '<r2/>')");
  c.Execute("select pck_kelpo_esocial.archiveesocialinfo('pessoas', '7', array['R1']::varchar[])");
  EXPECT_EQ(texto("select string_agg(id::text, ',' order by id) from esocial_protocolo"), "2,3");
  EXPECT_EQ(texto("select p.recibo, x.xml from esocial_protocolo_e p join esocial_protocolo_xml_e x on "
                  "x.id_esocial_protocolo = p.id"),
            "R1,<r1/>");
  c.Execute("select pck_kelpo_esocial.archiveesocialinfo('pessoas', '7', '{}')");
  EXPECT_EQ(texto("select string_agg(id::text, ',' order by id) from esocial_protocolo"), "3");
}

TEST_F(PacoteESocial, TheActionOfAValidityFollowsItsNewestQueueRow) {
  auto acao = [&] {
    return texto(
        "select pacao || '/' || pidprotocolo from pck_kelpo_esocial.getinfoesocial('5', 'hierarquias', "
        "'2024-01', '01')");
  };
  EXPECT_EQ(acao(), "I/0");
  c.Execute(
      "insert into esocial_protocolo (id, tabela_kelpo, chave_kelpo, tabela_esocial, id_esocial, "
      "iniciovalidade, "
      "codigohierarquia_kelpo, tipo_informacao, status_gerenciador) values (8, 'hierarquias', '5', 'S-1005', "
      "0, "
      "'2024-01', '01', 'INC', '0')");
  EXPECT_EQ(acao(), "IA/8");
  c.Execute("update esocial_protocolo set protocolo = 'P', status_gerenciador = '2'");
  EXPECT_EQ(acao(), "P/8");
  c.Execute("update esocial_protocolo set codigo_retorno = '401'");
  EXPECT_EQ(acao(), "I/8");
  c.Execute("update esocial_protocolo set recibo = 'R', codigo_retorno = '201'");
  EXPECT_EQ(acao(), "A/8");
}

TEST_F(PacoteESocial, ThePhaseInDateOfAnEmployerAndWhetherAWorkerStillCounts) {
  c.Execute(
      "insert into hierarquias (codigo, nome, tipoinscricao, numinscricao, faseamento, "
      "classificacaotributaria) "
      "values ('01', 'Matriz', '1', '12345678000199', '3', '99'), ('0101', 'Filial', '1', '12345678000270', "
      "'1', "
      "'99'), ('02', 'Pessoa', '3', '12345678901', '3', '21')");
  c.Execute(
      "insert into esocial_versao (id, versao, ativo) values (1, 'S.01.00.00', '1'), (2, 'S.01.02.00', '1')");
  c.Execute(
      "insert into esocial_versao_tabelas (id_esocial_versao, nomeevento, inicio_fase1, inicio_fase3) values "
      "(2, 'S-1210', '2018-01-01', '2019-01-01'), (1, 'S-2220', '2018-01-01', '2021-10-13'), "
      "(2, 'S-2220', '2018-01-01', '2023-01-01')");
  // The branch answers through its head office, in group 3.
  EXPECT_EQ(
      texto("select to_char(pck_kelpo_esocial.getdatafaseamentohierarquia('0101', 's-1210'), 'YYYY-MM-DD')"),
      "2019-01-01");
  EXPECT_EQ(
      texto("select to_char(pck_kelpo_esocial.getdatafaseamentohierarquia('02', 'S-1210'), 'YYYY-MM-DD')"),
      "2021-07-19");
  EXPECT_EQ(
      texto("select to_char(pck_kelpo_esocial.getdatafaseamentohierarquia('0101', 'S-2220'), 'YYYY-MM-DD')"),
      "2021-10-13");
  EXPECT_EQ(texto("select pck_kelpo_esocial.getdatafaseamentohierarquia('99', 'S-2220')"), "<null>");
  EXPECT_EQ(texto("select pck_kelpo_esocial.iscolaboradorativo(null, 'S-2205', '01')::text || '/' || "
                  "pck_kelpo_esocial.iscolaboradorativo('2019-05-01', 'S-1210', '01')::text || '/' || "
                  "pck_kelpo_esocial.iscolaboradorativo('2018-05-01', 'S-1210', '01')::text"),
            "true/true/false");
}

TEST_F(PacoteESocial, SchemaNamesFromDataAreQuoted) {
  EXPECT_EQ(
      texto("select pck_kelpo_esocial.getsqlinfoempregador('0''1', 'x; drop table pessoas')"),
      "select case h.tipoinscricao when '1' then '1' when '2' then '0' when '3' then '2' end as "
      "tipoInscricao, "
      "h.numInscricao, h.codNaturezaJuridica from \"x; drop table pessoas\".hierarquias h where h.codigo = "
      "'0''1'");
  c.Execute(
      "create schema outro1; create table outro1.hierarquias (codigo varchar(15), esquemaprincipal "
      "varchar(30), cnpjentefederativo varchar(14))");
  c.Execute(
      "create schema outro2; create table outro2.hierarquias (codigo varchar(15), esquemaprincipal "
      "varchar(30), cnpjentefederativo varchar(14))");
  c.Execute(
      "insert into outro1.hierarquias values ('01', 'KELPO', '123'); insert into outro2.hierarquias values "
      "('07', 'kelpo', '123'), ('08', 'kelpo', '999')");
  EXPECT_EQ(texto("select pck_kelpo_esocial.getesquemasunificados('KELPO', '123')"), "outro1,01;outro2,07");
  EXPECT_EQ(texto("select pck_kelpo_esocial.getesquemasunificados('KELPO', '555')"), "<null>");
}

TEST_F(PacoteESocial, AnOccupationalEventIsRefusedWhileItsRecordWaits) {
  EXPECT_EQ(texto("select pck_kelpo_esocial.enviareventosst('S-2220', 5)"), "<null>");
  c.Execute(
      "insert into esocial_versao (id, versao, ativo, nomeversaolayout) values (3, 'S.01.03.00', '1', "
      "'v_s_01_03_00')");
  c.Execute(
      "insert into esocial_protocolo (id, tabela_kelpo, chave_kelpo, tabela_esocial, id_esocial, protocolo) "
      "values (1, 'smt_aso', '5', 'S-2220', 0, 'P1')");
  EXPECT_EQ(texto("select pck_kelpo_esocial.enviareventosst('S-2220', 5)"), "-20020");
  EXPECT_EQ(texto("select chave, evento, left(descricao, 27) from criticas_esocial_tmp"),
            "-20020,S-2220,O registro está pendente de");
}

TEST_F(PacoteESocial, ARectificationReachesTheSnapshotsFromTheAcceptedMonthOn) {
  c.Execute("insert into pessoas (id, codigo, nome) values (7, '000007', 'Ana Maria')");
  c.Execute(
      "insert into hist_pessoas (id, codigo, nome, hist_ano, hist_mes, hist_processo) values "
      "(7, '000007', 'Ana', 2023, 9, 'fol'), (7, '000007', 'Ana', 2023, 10, 'fol'), "
      "(7, '000007', 'Ana', 2024, 1, 'fol')");
  c.Execute(
      "insert into esocial_protocolo (id, tabela_kelpo, chave_kelpo, tabela_esocial, id_esocial, recibo, "
      "dt_hr_recibo) values (1, 'pessoas_cadastro_ini_vinc', '7', 'S-2200', 0, 'R1', '2023-10-15')");
  // Only columns both tables have are copied, whatever else the list holds.
  c.Execute(
      "insert into criticas_esocial_tmp (chave, evento, descricao, tabela_kelpo) values "
      "('7', 'S-2200', ',nome,x = 1; drop table pessoas', 'pessoas')");
  EXPECT_EQ(texto("select pck_kelpo_esocial.replicarretificacao_s2200(7)"), "0");
  EXPECT_EQ(
      texto("select string_agg(hist_mes || ':' || nome, ',' order by hist_ano, hist_mes) from hist_pessoas"),
      "9:Ana,10:Ana Maria,1:Ana Maria");
}

}  // namespace
}  // namespace kelpo::core
