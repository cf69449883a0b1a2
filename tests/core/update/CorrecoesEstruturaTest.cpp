// The employer structure, registers and eSocial control data of older
// versions; each correction run twice.
#include "CorrecoesTeste.h"

namespace kelpo::core::test {
namespace {

class CorrecoesEstrutura : public CorrecoesTeste {
 protected:
  void duasVezes(const char* passo) {
    for (int i = 0; i < 2; ++i)
      EXPECT_EQ(executar(QStringLiteral("TDadosPadraoFolha.") + QLatin1String(passo)).section(';', 0, 0),
                "OK")
          << passo;
  }
};

TEST_F(CorrecoesEstrutura, PhonesComeBackFromTheBackupOnceAndDepartmentCodesArePadded) {
  solta("hierarquias", true);
  solta("departamentos", true);
  c().Execute(
      "insert into hierarquias (codigo, fone_numero, fax_numero) values ('H1', null, null), ('H2', '1', "
      "'2')");
  c().Execute(
      "create table kelpo_hierarquias_bkp as select * from (values ('H1 ', '11 9876543210', '12345678', "
      "'0'), "
      "('H2', '999999999999', '1', '0')) v(codigo, fone_numero, fax_numero, atualizado)");
  duasVezes("CorrigirDadosHierarquia");
  EXPECT_EQ(
      texto("select string_agg(codigo || '=' || fone_numero || '/' || fax_numero, ',' order by codigo) from "
            "hierarquias"),
      "H1=876543210/12345678,H2=999999999/1");
  // A backup whose first row is flagged restores nothing.
  c().Execute("update kelpo_hierarquias_bkp set atualizado = case when codigo = 'H1 ' then '1' else '0' end");
  c().Execute("update hierarquias set fone_numero = 'x'");
  duasVezes("CorrigirDadosHierarquia");
  EXPECT_EQ(texto("select count(*) from hierarquias where fone_numero = 'x'"), "2");

  c().Execute(
      "insert into departamentos (codigo, codTerceiros) values ('D1', '12'), ('D2', '  '), ('D3', '0115')");
  duasVezes("ajustarCodTerceirosDepartamento");
  EXPECT_EQ(
      texto("select string_agg(codigo || '=' || coalesce(nullif(trim(codTerceiros), ''), '-'), ',' order by "
            "codigo) from departamentos"),
      "D1=0012,D2=-,D3=0115");
}

TEST_F(CorrecoesEstrutura, RegistersOfTimetablesMunicipalitiesPeriodsAndDiagnoses) {
  solta("tabela_municipios");
  c().Execute("delete from tabela_municipios where codigoDV in ('1504752', '5006275', '4212650')");
  c().Execute(
      "insert into tabela_municipios (codigo, codigoDV, nome, nomeEspecial, uf, capital) values "
      "('150475', '1504752', 'Velho', 'VELHO', 'PA', 'S')");
  duasVezes("AtualizarCadastroMunicipios20190719");
  EXPECT_EQ(
      texto(
          "select string_agg(codigoDV || '=' || nome || '/' || nomeEspecial || '/' || capital, ',' order by "
          "codigoDV) from tabela_municipios where codigoDV in ('1504752', '5006275', '4212650')"),
      "1504752=Mojuí dos Campos/MOJUI DOS CAMPOS/N,4212650=Pescaria Brava/PESCARIA BRAVA/N,"
      "5006275=Paraíso das Águas/PARAISO DAS AGUAS/N");

  // Of a person's rows in one period, the last by processing (nulls last) stays.
  solta("pt_periodos_pessoas");
  c().Execute(
      "insert into pt_periodos_pessoas (id, idPessoa, idPeriodo, processado, processadoParcial) values "
      "(1, 1, 1, '0', null), (2, 1, 1, '1', '2024-01-05 10:00'), (3, 1, 1, '1', null), (4, 2, 1, '0', null)");
  duasVezes("removerDuplicidadePeriodoPessoas");
  EXPECT_EQ(texto("select string_agg(id::text, ',' order by id) from pt_periodos_pessoas"), "3,4");

  solta("smt_exames_clinicos");
  solta("smt_exames_clinicos_diag");
  c().Execute("alter table smt_exames_clinicos add codDiagnosticoCID varchar(4)");
  c().Execute(
      "insert into smt_exames_clinicos (id, codDiagnosticoCID) values (1, 'A01'), (2, 'B02'), (3, null)");
  c().Execute("insert into smt_exames_clinicos_diag (idExameClinico, codDiagnosticoCID) values (2, 'B02')");
  duasVezes("gerarRelacionamentoDiagnosticosExames");
  EXPECT_EQ(texto("select string_agg(idExameClinico || codDiagnosticoCID, ',' order by idExameClinico) from "
                  "smt_exames_clinicos_diag"),
            "1A01,2B02");
}

TEST_F(CorrecoesEstrutura, TimetablesGetTheirNewColumnsAndSingleContractsAreInForce) {
  solta("horarioTrabalho", true);
  c().Execute(
      "insert into horarioTrabalho (id, entrada, saida, interv_entrada, interv_saida) values "
      "(10, '1899-12-30 08:00', '1899-12-30 17:00', '1899-12-30 12:00', '1899-12-30 13:00'), "
      "(11, '1899-12-30 22:00', '1899-12-30 06:00', null, null)");
  duasVezes("ajustarTabelaHorario");
  EXPECT_EQ(
      texto("select string_agg(concat_ws('|', id, to_char(entrada1, 'HH24:MI'), to_char(saida1, 'HH24:MI'), "
            "coalesce(to_char(entrada2, 'HH24:MI'), '-'), coalesce(to_char(saida2, 'HH24:MI'), '-'), "
            "coalesce(intervalo1, '-')), ',' order by id) from horarioTrabalho where id in (10, 11)"),
      "10|08:00|12:00|13:00|17:00|I,11|22:00|06:00|-|-|-");

  solta("pessoas_contratos_trabalho");
  c().Execute(
      "insert into pessoas_contratos_trabalho (id, idPessoa, contratoVigente) values (1, 1, '0'), (2, 2, "
      "'1'), "
      "(3, 2, '0')");
  duasVezes("ajusteContratoTrabalho");
  EXPECT_EQ(texto("select string_agg(id || '=' || contratoVigente, ',' order by id) from "
                  "pessoas_contratos_trabalho"),
            "1=1,2=1,3=0");
  EXPECT_EQ(
      texto("select count(*) from pg_trigger where tgrelid = 'pessoas_contratos_trabalho'::regclass and "
            "tgname = 'tr_pessoas_contrato_trab' and tgenabled = 'D'"),
      "0");
}

TEST_F(CorrecoesEstrutura, EsocialGroupsAndUnsentProtocolsOfHierarchiesWithoutPhaseIn) {
  solta("hierarquias", true);
  solta("esocial_protocolo", true);
  c().Execute("insert into hierarquias (codigo, faseamento) values ('H1', null), ('H2', 1)");
  c().Execute(
      "insert into esocial_protocolo (id, codigoHierarquia_kelpo, protocolo, tabela_esocial) values "
      "(1, 'H1', null, 'x'), (2, 'H1', 'P', 'x'), (3, 'H2', null, 'x')");
  duasVezes("RemoverEventosHierarquiasSemFaseamento");
  EXPECT_EQ(texto("select string_agg(id::text, ',' order by id) from esocial_protocolo"), "2,3");
}

}  // namespace
}  // namespace kelpo::core::test
