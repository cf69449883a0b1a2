// Default data and data moves of the health and safety module.
#include "core/update/TDadosPadraoMedicina.h"
#include "fixtures/PrimeiroInicioTeste.h"
#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

class DadosMedicina : public test::PrimeiroInicioTeste {
 protected:
  void SetUp() override {
    iniciar();
    ASSERT_FALSE(HasFatalFailure());
  }
};

TEST_F(DadosMedicina, DefaultListsFillOnlyEmptyTablesAndExamTypesFollowTheirNames) {
  c().Execute("insert into smt_funcoes (nome) values ('Minha função')");
  TDadosPadraoMedicina::inserirGCIFixo(c(), nullptr);
  TDadosPadraoMedicina::inserirGCIFixo(c(), nullptr);
  EXPECT_EQ(texto("select concat_ws(',', (select count(*) from smt_funcoes), (select count(*) from "
                  "smt_tabela_exames), (select count(*) from smt_tabela_riscos))"),
            "1,60,57");
  EXPECT_EQ(texto("select string_agg(tipo, '' order by tipo) from smt_tabela_exames where tipo <> 'L'"),
            "ACCCC");
  EXPECT_EQ(texto("select tipo || '/' || agente from smt_tabela_riscos where agente like 'Hipoclorito%'"),
            "Q/Hipoclorito de sódio (cloro) - água sanitária");

  c().Execute(
      "insert into smt_tabela_exames (nome, tipo) values ('Audiometria ocupacional', 'L'), "
      "('AUDIOMETRIA TONAL', 'L'), ('Exame clínico de retorno', 'L')");
  TDadosPadraoMedicina::atualizaTipoExame(c(), nullptr);
  EXPECT_EQ(texto("select string_agg(tipo, '' order by nome) from smt_tabela_exames where nome in "
                  "('Audiometria ocupacional', 'AUDIOMETRIA TONAL', 'Exame clínico de retorno')"),
            "AAC");
}

TEST_F(DadosMedicina, WarehouseBalancesHeightsAndCipaMovements) {
  soChaves("epi_itens");
  soChaves("epi_movimentacao");
  soChaves("epi_itens_saldos");
  TDadosPadraoMedicina::inserirEPIxAlmoxarifado(c(), nullptr);  // no item: nothing
  TDadosPadraoMedicina::inserirAlmoxarifadoDefault(c(), nullptr);
  TDadosPadraoMedicina::inserirAlmoxarifadoDefault(c(), nullptr);
  EXPECT_EQ(texto("select string_agg(codigo || '/' || descricao, ',') from smt_almoxarifados"),
            "001/Almoxarifado geral");

  c().Execute("insert into epi_itens (id, valor, quantidade) values (7, 12.50, 3), (8, null, null)");
  c().Execute(
      "insert into epi_itens_saldos (idEpi, codAlmoxarifado, valor, quantidade) values (8, '001', 1, 1)");
  c().Execute("insert into smt_almoxarifados (codigo, descricao) values ('002', 'Outro')");
  c().Execute(
      "insert into epi_movimentacao (id, idItem, codAlmoxarifado) values (1, 7, '002'), (2, 8, null)");
  TDadosPadraoMedicina::inserirEPIxAlmoxarifado(c(), nullptr);
  TDadosPadraoMedicina::inserirEPIxAlmoxarifado(c(), nullptr);
  EXPECT_EQ(
      texto("select string_agg(idEpi || '/' || codAlmoxarifado || '/' || valor || '/' || quantidade, ',' "
            "order by idEpi) from epi_itens_saldos"),
      "7/001/12.50/3,8/001/1.00/1");
  EXPECT_EQ(texto("select string_agg(codAlmoxarifado, ',') from epi_movimentacao"), "001,001");

  soChaves("smt_exames_clinicos");
  c().Execute("insert into smt_exames_clinicos (id, peso, altura) values (1, 70, 175), (2, 70, 1.75)");
  TDadosPadraoMedicina::atualizarIMC(c(), nullptr);
  TDadosPadraoMedicina::atualizarIMC(c(), nullptr);
  EXPECT_EQ(texto("select string_agg(altura || '/' || coalesce(imc::text, '-'), ',' order by id) from "
                  "smt_exames_clinicos"),
            "1.75/22.86,1.75/-");

  soChaves("smt_parametros");
  c().Execute(R"(do $$ declare r record; begin
    for r in select conname from pg_constraint where conrelid = 'smt_parametros'::regclass and contype = 'f' loop
      execute format('alter table smt_parametros drop constraint %I', r.conname);
    end loop;
  end $$)");
  c().Execute(
      "insert into smt_parametros (cipa_codMovimentacao, cipa_codMovimentacao_suplente) values ('C1', 'C2')");
  TDadosPadraoMedicina::insCodMovSuplNaoSuplEmpregador(c(), nullptr);
  EXPECT_EQ(texto("select cipa_codMov_empregador || '/' || cipa_codMov_supl_empregador from smt_parametros"),
            "C1/C2");
}

TEST_F(DadosMedicina, AccidentReportsMoveTheirBodyPartAndAgentIntoChildTables) {
  soChaves("smt_cat");
  soChaves("pessoas");
  soChaves("hierarquias");
  soChaves("smt_tabela_fontesacidente");
  c().Execute("insert into smt_tabela_fontesacidente (id) values (30), (31)");
  // The tables the steps write keep their triggers: they number the rows.
  for (const char* t : {"smt_tabela_partesCorpo", "smt_cat_partes_atingidas", "smt_cat_agentes_causadores"}) {
    soChaves(t);
    c().Execute(QStringLiteral("alter table %1 enable trigger user").arg(QLatin1String(t)));
  }
  // The columns of the older structure, whose body-part codes were longer.
  c().Execute("alter table smt_tabela_partesCorpo alter column codigo type varchar(12)");
  c().Execute(
      "alter table smt_cat add column codParteAtingida varchar(12), add column idFonteGeradora integer");
  c().Execute("insert into hierarquias (codigo, numInscricao) values ('01', '11111111000111')");
  c().Execute("insert into pessoas (id, codHierarquia) values (1, '01')");
  c().Execute(
      "insert into smt_tabela_partesCorpo (id, codigo, nome) values (1, '7535000001', 'Cabeça'), "
      "(2, '12', 'Mão')");
  c().Execute(
      "insert into smt_cat (id, idPessoa, emitenteCat, morte, areaAcidente, acidente_cnpj, codParteAtingida, "
      "idFonteGeradora) values "
      "(1, 1, '4', '1', 'u', '22222222000122', '7535000001', 30), "
      "(2, 1, '4', null, 'U', '11111111000111', '12', null), "
      "(3, 1, '2', '0', 'r', null, ' ', 31), "
      "(4, 1, '5', '0', 'x', null, null, null)");

  TDadosPadraoMedicina::AtualizaPartesCorpoAtingidasPre(c(), nullptr);
  EXPECT_EQ(texto("select count(*) || '/' || count(codParteAtingida) from smt_cat"), "4/0");
  EXPECT_EQ(texto("select count(*) from smt_tabela_partesCorpo"), "0");

  TDadosPadraoMedicina::AtualizaRegistrosAcidente(c(), nullptr);
  EXPECT_EQ(texto("select string_agg(id || '=' || emitenteCat || morte || aposentado || areaAcidente, ',' "
                  "order by id) from smt_cat"),
            "1=61N2,2=5NN1,3=30N4,4=90Nx");
  EXPECT_EQ(texto("select string_agg(idCat || '/' || idAgenteCausador, ',' order by idCat) from "
                  "smt_cat_agentes_causadores"),
            "1/30,3/31");
  EXPECT_EQ(texto("select count(*) from pg_attribute where attrelid = 'smt_cat'::regclass and attname = "
                  "'idfontegeradora' and not attisdropped"),
            "0");

  TDadosPadraoMedicina::AtualizaPartesCorpoAtingidasPos(c(), nullptr);
  EXPECT_EQ(
      texto("select string_agg(codigo || '=' || nome, ',' order by codigo) from smt_tabela_partesCorpo"),
      "000000012=Mão,535000001=Cabeça");
  EXPECT_EQ(
      texto("select string_agg(a.idCat || '=' || p.nome || '/' || a.lateralidade, ',' order by a.idCat) "
            "from smt_cat_partes_atingidas a join smt_tabela_partesCorpo p on p.id = a.idParteAtingida"),
      "1=Cabeça/0,2=Mão/0");
  EXPECT_EQ(texto("select count(*) from pg_class where relname like 'kelpo_13058%'"), "0");
  EXPECT_EQ(texto("select count(*) from pg_attribute where attrelid = 'smt_cat'::regclass and attname = "
                  "'codparteatingida' and not attisdropped"),
            "0");
}

}  // namespace
}  // namespace kelpo::core
