// The general triggers at work on a schema that stands in for the registers
// they touch.
#include "core/base/Ganchos.h"
#include "core/dictionary/StoredMethod.h"
#include "core/dictionary/TabelaDdl.h"
#include "core/schema/EstruturaTorvik.h"
#include "core/schema/FuncoesApoio.h"
#include "core/schema/TriggersGerais.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/ScratchSchemaTest.h"
#include "platform/db/DatabaseError.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

const char* const kTabelas[] = {
    "create table pessoas (id bigint primary key, coddepartamento varchar(10), datarescisao timestamp(0), "
    "inativo char(1) default '0', origem_cadastro varchar(3), dataalteracao timestamp(0), nome varchar(60), "
    "cpf "
    "varchar(11), rg_numero varchar(20), rg_orgao varchar(20), rg_dataemissao timestamp(0), pis varchar(11), "
    "conselho_numero varchar(20), conselho_sigla varchar(10), conselho_uf char(2))",
    "create table smt_profissionais (idpessoa bigint, nome varchar(60), cpf varchar(11), rg_numero "
    "varchar(20), "
    "rg_orgao varchar(20), rg_dataemissao timestamp(0), pis varchar(11), conselho_numero varchar(20), "
    "conselho_sigla varchar(10), conselho_uf char(2))",
    "create table tabela_movimentacoes (codigo varchar(2), caracteristica char(1), caracsusp char(1))",
    "create table pessoas_movimentacoes (id bigint primary key, idpessoa bigint, codmovimentacao varchar(2), "
    "datainicial timestamp(0), datafinal timestamp(0), dataalteracao timestamp(0))",
    "create table pessoas_contratos_trabalho (id bigint, idpessoa bigint, datainicial timestamp(0), "
    "datafinal "
    "timestamp(0), datafinalprorrogacao timestamp(0), diassuspensaocontratual bigint)",
    "create table esocial_protocolo (id serial, tabela_kelpo varchar(60), chave_kelpo varchar(60), recibo "
    "varchar(60), protocolo varchar(60), codigo_retorno varchar(10), status_gerenciador char(1), "
    "tipo_informacao "
    "varchar(3), tabela_esocial varchar(60), id_esocial bigint)",
    "create table \"s-2230\" (kelpo_id bigint)",
    "create table \"s-2299\" (kelpo_id bigint)",
    "create table rescisoes (id bigint, idpessoa bigint, idpessoasmovimentacoes bigint, tiporescisao "
    "varchar(10))",
    "create table reintegracoes (id bigint, idpessoa bigint, idrescisao bigint, dtefetivoretorno "
    "timestamp(0))",
    "create table relatorios (id bigint, tipo char(1), sistema char(1), nomearquivo varchar(60), idgrupo "
    "bigint, "
    "modulo varchar(10))",
    "create table grupos_usuario (id bigint, acessodefault char(1))",
    "create table grupos_acessos (idgrupo bigint, rotina varchar(100), acesso char(1), operacao varchar(3), "
    "codmodulo varchar(10))",
    "create table gpe_equipes (id bigint, coddepartamento varchar(10))",
    "create table gpe_equipes_pessoas (idequipe bigint, idpessoa bigint)",
};

class TriggersGerais : public test::ScratchSchemaTest {
 protected:
  void SetUp() override {
    for (const char* sql : kTabelas) c.Execute(sql);
    for (const auto& f : criarFuncoesApoio()) c.Execute(f->GetMethodCode());
    for (const auto& t : criarTriggersGerais())
      if (c.Query("select to_regclass(:t) is not null", {{"t", t->getTabela()}}).rows.at(0).at(0).toBool())
        c.Execute(t->getTriggerCode());
    c.Execute("insert into pessoas (id, coddepartamento) values (1, 'D1')");
    c.Execute("insert into tabela_movimentacoes values ('LS', 'A', '1'), ('RS', 'R', '0'), ('FE', 'F', '0')");
    c.Execute("insert into pessoas_contratos_trabalho values (1, 1, '2024-01-01', '2024-12-31', null, 0)");
  }
  int codigoDoErro(const QString& sql) {
    try {
      c.Execute(sql);
    } catch (const db::EDatabaseError& e) {
      return e.applicationCode();
    }
    return 0;
  }
};

TEST_F(TriggersGerais, ASuspendingLeaveCountsItsDaysInTheContract) {
  c.Execute("insert into pessoas_movimentacoes values (1, 1, 'LS', '2024-03-01', '2024-03-10')");
  EXPECT_EQ(texto("select diassuspensaocontratual from pessoas_contratos_trabalho"), "10");
  c.Execute("update pessoas_movimentacoes set datafinal = '2024-03-05'");
  EXPECT_EQ(texto("select diassuspensaocontratual from pessoas_contratos_trabalho"), "5");
  c.Execute("update pessoas_contratos_trabalho set diassuspensaocontratual = 3");
  c.Execute("delete from pessoas_movimentacoes");
  EXPECT_EQ(texto("select diassuspensaocontratual from pessoas_contratos_trabalho"), "0");
}

TEST_F(TriggersGerais, ATerminationMovementSetsAndClearsTheTerminationDate) {
  c.Execute("update pessoas set inativo = '1'");
  c.Execute("insert into pessoas_movimentacoes values (2, 1, 'RS', '2024-05-02', null)");
  EXPECT_EQ(texto("select datarescisao::date, inativo from pessoas"), "02/05/2024,1");
  c.Execute("insert into smt_profissionais (idpessoa) values (1)");
  c.Execute("update pessoas set nome = 'Ana', conselho_sigla = 'CRM'");
  EXPECT_EQ(texto("select nome, conselho_sigla from smt_profissionais"), "Ana,CRM");
  c.Execute("update pessoas_movimentacoes set datafinal = '2024-06-01'");
  EXPECT_EQ(texto("select datarescisao, inativo from pessoas"), "<null>,0");
  c.Execute("update pessoas_movimentacoes set datafinal = null");
  c.Execute("update pessoas_movimentacoes set codmovimentacao = 'FE'");
  EXPECT_EQ(texto("select datarescisao from pessoas"), "<null>");
}

TEST_F(TriggersGerais, AMovementSentToESocialCannotBeDeleted) {
  c.Execute("insert into pessoas_movimentacoes values (3, 1, 'FE', '2024-05-02', null)");
  c.Execute("insert into pessoas_movimentacoes values (4, 1, 'FE', '2024-06-02', null)");
  c.Execute(
      "insert into esocial_protocolo (tabela_kelpo, chave_kelpo, recibo) values ('pessoas_movimentacoes', "
      "'3', '1.2.3')");
  c.Execute(
      "insert into esocial_protocolo (tabela_kelpo, chave_kelpo, protocolo) values ('pessoas_movimentacoes', "
      "'3', '99')");
  EXPECT_EQ(codigoDoErro("delete from pessoas_movimentacoes where id = 3"), -20101);
  c.Execute("delete from esocial_protocolo where recibo is not null");
  EXPECT_EQ(codigoDoErro("delete from pessoas_movimentacoes where id = 3"), -20102);

  // Staging rows go with the protocol rows; a name that is no table is left alone.
  c.Execute("delete from esocial_protocolo");
  c.Execute("insert into \"s-2299\" values (7), (8)");
  c.Execute("insert into \"s-2230\" values (7)");
  c.Execute(
      "insert into esocial_protocolo (tabela_kelpo, chave_kelpo, tabela_esocial, id_esocial, codigo_retorno) "
      "values ('pessoas_movimentacoes', '4', 'S-2299', 7, '401'), ('pessoas_movimentacoes', '4', 'S-2230', "
      "7, "
      "'401'), ('pessoas_movimentacoes', '4', 'x\"; drop table pessoas; --', 7, '401')");
  c.Execute("delete from pessoas_movimentacoes where id = 4");
  EXPECT_EQ(
      texto("select (select count(*) from \"s-2299\"), (select count(*) from \"s-2230\"), (select count(*) "
            "from esocial_protocolo), (select count(*) from pessoas)"),
      "1,1,0,1");
}

TEST_F(TriggersGerais, ReinstatementsCancelTheTerminationWithTheFirstFreeCode) {
  c.Execute("insert into pessoas_movimentacoes values (5, 1, 'RS', '2024-05-02', null)");
  c.Execute("insert into rescisoes values (10, 1, 5, 'N'), (11, 1, 5, 'N')");
  c.Execute("insert into reintegracoes values (1, 1, 10, '2024-07-01')");
  c.Execute("insert into reintegracoes values (2, 1, 11, '2024-08-01')");
  EXPECT_EQ(texto("select tiporescisao from rescisoes order by id"), "X|X1");
  EXPECT_EQ(texto("select datafinal::date from pessoas_movimentacoes"), "31/07/2024");
  c.Execute("delete from reintegracoes where id = 2");
  EXPECT_EQ(texto("select tiporescisao from rescisoes order by id"), "X|N");
}

TEST_F(TriggersGerais, CustomReportsGetAnAccessPointPerGroup) {
  c.Execute("insert into grupos_usuario values (1, 'S'), (2, 'N')");
  c.Execute(
      "insert into relatorios values (100, '1', '0', null, 1, null), (101, '1', '0', null, -2, 'FP'), "
      "(102, '1', '0', 'rel.rtm', 1, 'FP')");
  EXPECT_EQ(texto("select idgrupo, rotina, acesso, operacao, codmodulo from grupos_acessos order by idgrupo"),
            "1,100,S,ACE,Torvik|2,100,N,ACE,Torvik");
}

TEST_F(TriggersGerais, ANewPersonJoinsTheLowestTeamOfTheDepartment) {
  c.Execute("insert into gpe_equipes values (8, 'D2'), (5, 'D2')");
  c.Execute("insert into pessoas (id, coddepartamento) values (2, 'D2')");
  EXPECT_EQ(texto("select idequipe from gpe_equipes_pessoas where idpessoa = 2"), "5");
}

TEST_F(TriggersGerais, WithTheWorkflowIntegrationTeamsArePlacedOncePerStatement) {
  ganchos().instalar(TIntegracaoVOZ{[] { return true; }});
  std::unique_ptr<TTrigger> porComando;
  for (auto& t : criarTriggersGerais())
    if (t->getNomeTrigger() == "tr_pessoas_equipes_depart") porComando = std::move(t);
  ganchos().remover<TIntegracaoVOZ>();
  ASSERT_TRUE(porComando);
  EXPECT_EQ(porComando->getNivel(), TNivelTrigger::porComando);
  c.Execute(porComando->getTriggerCode());

  c.Execute("insert into gpe_equipes values (8, 'D2'), (5, 'D2'), (9, 'D3')");
  c.Execute("insert into gpe_equipes_pessoas values (9, 3)");
  c.Execute("insert into pessoas (id, coddepartamento) values (2, 'D2'), (3, 'D9'), (4, 'D3')");
  EXPECT_EQ(texto("select idpessoa, idequipe from gpe_equipes_pessoas order by idpessoa"), "2,5|4,9");
}

// The position check reads the salary table of the position and calls a
// function of the positions and salaries module: the general schema alone
// declares neither, so positions must stay writable without it.
class TriggerDeCargos : public ::testing::Test {
 protected:
  void SetUp() override { ganchos().remover<TExtensoesEstrutura>(); }
  // Creates `cargos` and the declared triggers of it, and one position.
  void criarCargos(TDatabase& db) {
    for (const QString& sql : createTableSql(*db.getTabela("cargos"))) c.Execute(sql);
    for (TTrigger* t : db.getTriggers())
      if (t->getTabela().compare("cargos", Qt::CaseInsensitive) == 0) c.Execute(t->getTriggerCode());
    c.Execute("insert into cargos (codigo, nome) values ('0001', 'Analista')");
  }
  bool declarada(TDatabase& db) {
    for (TTrigger* t : db.getTriggers())
      if (t->getNomeTrigger() == "tr_validarTabelaInCargo") return true;
    return false;
  }

  test::ScratchSchema schema;
  db::Connection& c = schema.connection();
};

TEST_F(TriggerDeCargos, TheGeneralSchemaUpdatesPositionsWithoutIt) {
  TEstruturaTorvik estrutura;
  TDatabase& db = estrutura.Estrutura();
  montarTriggers(db);
  EXPECT_FALSE(declarada(db));
  criarCargos(db);
  c.Execute("update cargos set nome = 'Analista Sênior'");
  EXPECT_EQ(test::queryText(c, "select nome from cargos"), "Analista Sênior");
}

TEST_F(TriggerDeCargos, WithTheColumnAndTheFunctionItGuardsTheSalaryTable) {
  TEstruturaTorvik estrutura;
  TDatabase& db = estrutura.Estrutura();
  db.getTabela("cargos")->addCampo(
      std::make_unique<TCampo>("codTabelaSalario", "Tabela salarial", tcChar, 4, tcNull));
  montarTriggers(db);
  EXPECT_FALSE(declarada(db)) << "declared without the function";

  auto funcao = std::make_unique<TStoredFunction>("validarTabelaInCargo", true);
  funcao->addParametros("ptabela varchar, pcargo varchar");
  funcao->setReturnType("int");
  funcao->addSQL("return case when ptabela = 'T2' then 0 else 1 end;");
  c.Execute(funcao->GetMethodCode());
  db.addStoredProcedure(std::move(funcao));
  montarTriggers(db);
  ASSERT_TRUE(declarada(db));

  criarCargos(db);
  c.Execute("update cargos set codtabelasalario = 'T1'");
  try {
    c.Execute("update cargos set codtabelasalario = 'T2'");
    FAIL() << "the second salary table went through";
  } catch (const db::EDatabaseError& e) {
    EXPECT_EQ(e.applicationCode(), -20001);
  }
}

}  // namespace
}  // namespace kelpo::core
