// Default data and data moves of people management, training, positions
// and benefits.
#include "core/update/TDadosPadraoBeneficio.h"
#include "core/update/TDadosPadraoCargoSalario.h"
#include "core/update/TDadosPadraoGestaoPessoas.h"
#include "core/update/TDadosPadraoTreinamento.h"
#include "fixtures/PrimeiroInicioTeste.h"
#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

class DadosModulos : public test::PrimeiroInicioTeste {
 protected:
  void SetUp() override {
    iniciar();
    ASSERT_FALSE(HasFatalFailure());
  }
};

TEST(CodigoEquipe, EachLevelTakesTwoDigitsWhateverTheRunningCode) {
  struct Caso {
    const char* anterior;
    int nivel;
    const char* proximo;
  };
  const Caso casos[] = {
      {"00", 1, "01"},   {"01", 2, "0101"},   {"0101", 3, "010101"}, {"010101", 2, "0102"},
      {"0102", 1, "02"}, {"0109", 2, "0110"}, {"02", 3, "0201"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.anterior);
    EXPECT_EQ(TDadosPadraoGestaoPessoas::proximoCodigoEquipe(QString::fromLatin1(c.anterior), c.nivel),
              QString::fromLatin1(c.proximo));
  }
}

TEST_F(DadosModulos, TeamsFollowTheDepartmentTreeOnceWithTheirPeople) {
  soChaves("departamentos");
  soChaves("pessoas");
  soChaves("configuracoes");
  c().Execute("insert into configuracoes (id, mascaraDepartamento) values (1, '99.99.99')");
  c().Execute(
      "insert into departamentos (codigo, nome) values ('01', 'Adm'), ('0101', 'RH'), ('010101', 'Folha'), "
      "('0102', 'TI'), ('02', 'Fábrica')");
  c().Execute("insert into pessoas (id, codDepartamento) values (1, '0101'), (2, '0101'), (3, '02')");
  TDadosPadraoGestaoPessoas::migrarEquipes(c(), nullptr);
  EXPECT_EQ(texto("select string_agg(codigo || '=' || codDepartamento || '/' || nome, ',' order by codigo) "
                  "from gpe_equipes"),
            "01=01/Adm,0101=0101/RH,010101=010101/Folha,0102=0102/TI,02=02/Fábrica");
  EXPECT_EQ(texto("select string_agg(e.codigo || ':' || p.idPessoa, ',' order by p.idPessoa) from "
                  "gpe_equipes_pessoas p join gpe_equipes e on e.id = p.idEquipe"),
            "0101:1,0101:2,02:3");

  c().Execute("insert into departamentos (codigo, nome) values ('03', 'Nova')");
  TDadosPadraoGestaoPessoas::migrarEquipes(c(), nullptr);
  EXPECT_EQ(texto("select count(*) from gpe_equipes"), "5");
}

TEST_F(DadosModulos, FixedRowsGoInOnceAndRulesAreRewrittenByCode) {
  TDadosPadraoGestaoPessoas::inserirGCIFixo(c(), nullptr);
  TDadosPadraoGestaoPessoas::inserirGCIFixo(c(), nullptr);
  EXPECT_EQ(texto("select count(*) || '/' || min(nome) filter (where nome like 'Econ%') from "
                  "tabela_Caracteristicas"),
            "71/Econômino");
  c().Execute("delete from tabela_Caracteristicas where nome <> 'Leal'");
  TDadosPadraoGestaoPessoas::inserirGCIFixo(c(), nullptr);
  EXPECT_EQ(texto("select count(*) from tabela_Caracteristicas"), "1");

  // The step keeps users' rules (the test gives the table a small shape of
  // its own, in place of the declared one).
  TDadosPadraoCargoSalario::inserirRegras(c(), nullptr);
  c().Execute(
      "drop table if exists cs_regras_promocao cascade; create table cs_regras_promocao (codigo char(2) "
      "primary key, nome varchar(200), "
      "PermitirDuplicidade char(1))");
  c().Execute("insert into cs_regras_promocao values ('04', 'Antiga', '1'), ('13', 'Minha', '0')");
  TDadosPadraoCargoSalario::inserirRegras(c(), nullptr);
  TDadosPadraoCargoSalario::inserirRegras(c(), nullptr);
  EXPECT_EQ(texto("select count(*) from cs_regras_promocao"), "13");
  EXPECT_EQ(
      texto("select string_agg(codigo || '=' || nome || '/' || PermitirDuplicidade, ',' order by codigo) "
            "from cs_regras_promocao where codigo in ('01', '04', '13')"),
      "01=Menos de <X> dias nas <movimentações> nos últimos <X> meses/1,"
      "04=Pelo menos <X> meses de emprego na empresa/0,13=Minha/0");
}

TEST_F(DadosModulos, OldTablesAndViewsGoAndAbsentOnesAreNoError) {
  TDadosPadraoTreinamento::removerTabelaTre(c(), nullptr);
  TDadosPadraoGestaoPessoas::removerEquipes_v(c(), nullptr);
  c().Execute("create table tre_capacitacoes (id int primary key)");
  c().Execute("create table tre_capacitacoes_resp (id int references tre_capacitacoes)");
  c().Execute("create view equipes_v as select 1 as x");
  TDadosPadraoTreinamento::removerTabelaTre(c(), nullptr);
  TDadosPadraoGestaoPessoas::removerEquipes_v(c(), nullptr);
  EXPECT_EQ(texto("select count(*) from pg_class where relname in ('tre_capacitacoes', "
                  "'tre_capacitacoes_resp', 'equipes_v') and relnamespace = current_schema()::regnamespace"),
            "0");

  soChaves("aval_categorias");
  c().Execute("insert into aval_categorias (id) values (1)");
  TDadosPadraoGestaoPessoas::apagarRegistrosAvaliacoesDesempenho(c(), nullptr);
  EXPECT_EQ(texto("select count(*) from aval_categorias"), "0");
}

TEST_F(DadosModulos, UsersTrainingReportsMoveToTheUsersFolder) {
  soChaves("grupos_relatorios");
  soChaves("relatorios");
  c().Execute(
      "insert into grupos_relatorios (id, nome, sistema, idGrupoPai) values (1, 'TRE - Treinamento', '1', "
      "0), "
      "(2, '2-USUARIOS', '0', 0), (3, 'Sub', '0', 1), (4, 'Outra', '0', 0)");
  c().Execute(
      "insert into relatorios (id, nome, modulo, sistema, idGrupo) values (1, 'a', 'TRE', '0', 4), "
      "(2, 'b', 'TRE', '1', 4), (3, 'c', 'TRE', '0', 1), (4, 'd', null, '0', 3), (5, 'e', null, '0', 4), "
      "(6, 'f', 'FP', '0', 3)");
  TDadosPadraoTreinamento::atualizarEstruturaPastasRelatorios(c(), nullptr);
  EXPECT_EQ(texto("select string_agg(nome || idGrupo, ',' order by id) from relatorios"),
            "a2,b4,c1,d2,e4,f3");
}

TEST_F(DadosModulos, BenefitMovesOnTheirOwnTables) {
  c().Execute(
      "drop table if exists ben_fornecedores cascade; create table ben_fornecedores (id int primary key, "
      "registroANS varchar(20))");
  c().Execute("insert into ben_fornecedores values (1, '12.345-6'), (2, 'ANS 1/2'), (3, null)");
  TDadosPadraoBeneficio::removeCaracterIlegalRegANS(c(), nullptr);
  EXPECT_EQ(texto("select string_agg(coalesce(registroANS, '-'), ',' order by id) from ben_fornecedores"),
            "123456,ANS12,-");

  c().Execute(
      "drop table if exists bancos_emprestimos cascade; create table bancos_emprestimos (id int primary key, "
      "tipoConsignado char(2))");
  c().Execute(
      "drop table if exists ben_pessoas_emprestimos cascade; create table ben_pessoas_emprestimos (id int "
      "primary key, idConvenio int, codbanco varchar(5))");
  c().Execute(
      "drop table if exists ben_emprestimos_parcelas cascade; create table ben_emprestimos_parcelas (id int "
      "primary key, idPessoaEmprestimo int, numParcela int, "
      "naoDescontar char(1), anoDesconto int, mesDesconto int)");
  c().Execute("insert into bancos_emprestimos values (1, 'ES'), (2, 'OU')");
  c().Execute("insert into ben_pessoas_emprestimos values (1, 1, '1'), (2, 2, ' 33 ')");
  c().Execute(
      "insert into ben_emprestimos_parcelas values (1, 1, 9, '0', 2024, 1), (2, 1, 9, '0', 2024, 2), "
      "(3, 1, 9, '0', 2024, 3), (4, 2, 9, '0', 2024, 1)");
  TDadosPadraoBeneficio::atualizarParcelasEConsignado(c(), nullptr);
  EXPECT_EQ(texto("select string_agg(numParcela::text, ',' order by id) from ben_emprestimos_parcelas"),
            "1,2,3,9");
  c().Execute("update ben_emprestimos_parcelas set naoDescontar = '1' where id = 2");
  TDadosPadraoBeneficio::atualizarParcelasEConsignado(c(), nullptr);
  EXPECT_EQ(texto("select string_agg(numParcela::text, ',' order by id) from ben_emprestimos_parcelas"),
            "1,2,2,9");

  TDadosPadraoBeneficio::atualizarBancoEConsignado(c(), nullptr);
  EXPECT_EQ(texto("select string_agg(codbanco, ',' order by id) from ben_pessoas_emprestimos"), "001,033");

  // The foreign keys on the delivery unit's code go; the table stays.
  c().Execute(
      "drop table if exists ben_unidades_entrega cascade; create table ben_unidades_entrega (codigo "
      "varchar(4) primary key)");
  c().Execute(
      "drop table if exists ben_destinos cascade; create table ben_destinos (id int, codUnidade varchar(4) "
      "references ben_unidades_entrega)");
  TDadosPadraoBeneficio::removerFkUndEntregaDepto(c(), nullptr);
  EXPECT_EQ(texto("select count(*) from pg_constraint where contype = 'f' and confrelid = "
                  "'ben_unidades_entrega'::regclass"),
            "0");
}

TEST_F(DadosModulos, CalculatedBenefitsOfAVacationOrTerminationRunGetItsIdentifier) {
  // Only the links the step follows matter here: the tables' keys to
  // processes, people and events are let go.
  for (const char* t : {"ben_calculado", "beneficios", "beneficios_eventos", "fp_calculado"}) {
    soChaves(t);
    c().Execute(QStringLiteral(R"(do $$ declare r record; begin
      for r in select conname from pg_constraint where conrelid = '%1'::regclass and contype = 'f' loop
        execute format('alter table %1 drop constraint %I', r.conname);
      end loop;
    end $$)")
                    .arg(QLatin1String(t)));
  }
  c().Execute("insert into beneficios (codigo, tipoBeneficio) values ('PS1', 'PS'), ('VT1', 'VT')");
  c().Execute(
      "insert into beneficios_eventos (codBeneficio, eventoCalculo, processamento) values ('PS1', 'E001', "
      "'fer'), ('PS1', 'E002', 'fol'), ('VT1', 'E003', 'fer')");
  c().Execute(
      "insert into fp_calculado (idProcesso, idPessoa, Evento, tpProcOrigem, idProcOrigem, dtPagamento) "
      "values "
      "(10, 1, 'E001', 'fer', 77, '2023-02-01'), (10, 1, 'E002', 'res', 88, '2023-02-01'), "
      "(10, 2, 'E001', 'fer', 78, '2022-12-31'), (10, 3, 'E003', 'fer', 79, '2023-02-01')");
  c().Execute(
      "insert into ben_calculado (idProcesso, idPessoa, codBeneficio, idDependente, idFerias, idRescisao) "
      "values "
      "(10, 1, 'PS1', null, null, null), (10, 1, 'PS1', 5, null, null), (10, 2, 'PS1', null, null, null), "
      "(10, 3, 'VT1', null, null, null)");
  TDadosPadraoBeneficio::definirIdFeriasBenCalculado(c(), nullptr);
  // A dependant's row, a payment before 2023 and a benefit of another kind stay unlinked.
  EXPECT_EQ(
      texto("select string_agg(idPessoa || '/' || coalesce(idDependente::text, '-') || '=' || "
            "coalesce(idFerias::text, '-') || '/' || coalesce(idRescisao::text, '-'), ',' order by idPessoa, "
            "idDependente nulls first) from ben_calculado"),
      "1/-=77/88,1/5=-/-,2/-=-/-,3/-=-/-");
}

}  // namespace
}  // namespace kelpo::core
