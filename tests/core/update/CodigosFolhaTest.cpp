// The code tables and code moves of releases: rows go in while missing,
// one-letter incidences become two-digit codes, and values users set stay.
#include "core/update/DadosFixosFolha.h"
#include "core/update/TDadosPadraoFolha.h"
#include "fixtures/PrimeiroInicioTeste.h"
#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

class CodigosFolha : public test::PrimeiroInicioTeste {
 protected:
  void SetUp() override {
    iniciar();
    ASSERT_FALSE(HasFatalFailure());
  }
};

TEST_F(CodigosFolha, MovementTypesGoInWhileMissingAndSefipCodesFillOnlyTheEmpty) {
  carregarPadrao(c(), dadosfixos::situacoes());  // the situations the types refer to
  soChaves("tabela_movimentacoes");
  c().Execute(
      "insert into tabela_movimentacoes (codigo, descricaoResumida, codSituacao, codSefip) values "
      "('BH', 'Minha', '03', null), ('AB', 'Pedido', '02', 'XX'), ('AC', 'Justa causa', '01', null), "
      "('BF', 'Outra', '02', ' ')");
  TDadosPadraoFolha::inserirMovimentacoes_S_1_3_NT_04_2025(c(), nullptr);
  TDadosPadraoFolha::inserirMovimentacoes_S_1_3_NT_04_2025(c(), nullptr);
  EXPECT_EQ(texto("select string_agg(codigo || '=' || descricaoResumida, ',' order by codigo) from "
                  "tabela_movimentacoes where codigo like 'B%'"),
            "BF=Outra,BG=Licença Maternidade - Prorrog.,BH=Minha,BI=Suspensão - apur. falta grave");
  EXPECT_EQ(
      texto("select concat_ws('|', codSituacao, codESocial, caracSusp, coalesce(caracSusp_prazo::text, '-'), "
            "caracSusp_tipoPrazo, codSefip, ausenciaProgramado) from tabela_movimentacoes "
            "where codigo = 'BI'"),
      "03|45|1|0|D|Y|0");

  TDadosPadraoFolha::definirCodSEFIPMovimentacoesRescisorias(c(), nullptr);
  EXPECT_EQ(texto("select string_agg(codigo || '=' || trim(codSefip), ',' order by codigo) from "
                  "tabela_movimentacoes where codigo in ('AB', 'AC', 'BF', 'BH')"),
            "AB=XX,AC=J,BF=L");  // BH is no termination: it stays empty
}

TEST_F(CodigosFolha, OneLetterIncidencesBecomeTwoDigitCodes) {
  soChaves("fp_eventos");
  soChaves("fp_grupos_pagamento");
  soChaves("fp_grupos_pagamento_eventos");
  c().Execute(
      "insert into fp_eventos (codigo, baseFGTS, baseContribSindical, codeSocial) values "
      "('E1', 'S', 'S', '1000'), ('E2', '3', 'N', '9230'), ('E3', '11', '91', null), ('E4', 'N', 'S', "
      "'9230'), "
      "('E5', 'N', 'N', null)");
  c().Execute("insert into fp_grupos_pagamento (id) values (1)");
  c().Execute(
      "insert into fp_grupos_pagamento_eventos (id, idGrupoPagamento, chave, evento) values "
      "(1, 1, 'evento_avisoPrevioInd', 'E3'), (2, 1, 'evento_salario', 'E5')");
  TDadosPadraoFolha::MigracaoIncidenciaFGTS(c(), nullptr);
  TDadosPadraoFolha::MigracaoIncidenciaCS(c(), nullptr);
  EXPECT_EQ(texto("select string_agg(codigo || '=' || baseFGTS || '/' || baseContribSindical, ',' "
                  "order by codigo) from fp_eventos"),
            "E1=11/11,E2=12/31,E3=21/91,E4=00/31,E5=00/00");
}

TEST_F(CodigosFolha, CodeTablesAndFillsOfEmptyValues) {
  c().Execute("insert into forma_ingressao (codigo, nome) values ('05', 'Meu comissionado')");
  TDadosPadraoFolha::inserirValoresPadroesFormaIngressao(c(), nullptr);
  EXPECT_EQ(texto("select count(*) || '/' || max(nome) filter (where codigo = '05') from forma_ingressao"),
            "12/Meu comissionado");

  // SIOPE categories only for a public employer.
  soChaves("configuracoes");
  c().Execute("insert into configuracoes (id, regimeEmpresa) values (1, 'N')");
  TDadosPadraoFolha::inserirValoresPadroesSiopeCategorias(c(), nullptr);
  EXPECT_EQ(texto("select count(*) from kelpo_siope_categorias"), "0");
  c().Execute("update configuracoes set regimeEmpresa = 'P'");
  TDadosPadraoFolha::inserirValoresPadroesSiopeCategorias(c(), nullptr);
  TDadosPadraoFolha::inserirValoresPadroesSiopeCategorias(c(), nullptr);
  EXPECT_EQ(
      texto("select string_agg(concat_ws('|', id, codcategoria, nomecategoria, codtipocategoria, estado), "
            "',' order by id) from kelpo_siope_categorias"),
      "17|17|Serviço social|2|PE,18|18|Serviços de psicologia|2|PE");

  soChaves("fp_contrib_sindical");
  c().Execute(
      "insert into fp_contrib_sindical (id, dtDocumento, mes, ano) values (1, '2024-03-15', null, null), "
      "(2, '2024-03-15', 1, 2023)");
  TDadosPadraoFolha::inserirCompetenciaCSPatronal(c(), nullptr);
  EXPECT_EQ(texto("select string_agg(mes || '/' || ano, ',' order by id) from fp_contrib_sindical"),
            "3/2024,1/2023");

  TDadosPadraoFolha::gerarTabelaPaises(c(), nullptr);
  TDadosPadraoFolha::inserirSIGLAPETROS(c(), nullptr);
  EXPECT_EQ(texto("select string_agg(cod_eSocial || '=' || siglaPetros, ',' order by cod_eSocial) from "
                  "tabela_paises where cod_eSocial in ('105', '047', '158', '160', '998')"),
            "047=ZZZ,105=BRA,158=CHL,160=CHL,998=PSE");
  EXPECT_EQ(texto("select count(*) from tabela_paises where siglaPetros is null"), "0");
}

}  // namespace
}  // namespace kelpo::core
