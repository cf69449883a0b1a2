// The statutory tables of each year go in once, around what the user typed.
#include "core/update/TDadosPadraoFolha.h"
#include "fixtures/PrimeiroInicioTeste.h"
#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

class TabelasAnuais : public test::PrimeiroInicioTeste {
 protected:
  void SetUp() override {
    iniciar();
    ASSERT_FALSE(HasFatalFailure());
  }
  QString inss(const char* filtro) {
    return texto(
        QStringLiteral(
            "select string_agg(t.ano || '/' || t.mes || ':' || coalesce((select string_agg(f.faixa || '@' || "
            "f.aliquota, ' ' order by f.faixa) from tabela_inss_faixas f where f.idInss = t.id), '-'), ',' "
            "order by t.ano, t.mes) from tabela_inss t where %1")
            .arg(QLatin1String(filtro)));
  }
};

TEST_F(TabelasAnuais, SocialSecurityStepsAddOnlyTheMissingRegistersOfTheirValidity) {
  // The user typed the 01/2024 table but not its family allowance or minimum wage.
  c().Execute("insert into tabela_inss (ano, mes) values (2024, 1)");
  TDadosPadraoFolha::InserirTabelaPrevidencia2024(c(), nullptr);
  TDadosPadraoFolha::InserirTabelaPrevidencia2024(c(), nullptr);
  EXPECT_EQ(inss("ano = 2024"), "2024/1:-");  // no bands put under the user's header
  EXPECT_EQ(texto("select count(*) from tabela_inss"), "1");
  EXPECT_EQ(texto("select string_agg(ano || '/' || mes || '=' || faixa || '/' || valor, ',') from "
                  "tabela_salarioFamilia"),
            "2024/1=1819.26/62.04");
  EXPECT_EQ(texto("select string_agg(ano || '/' || mes || '=' || salarioMinimo, ',') from fp_salario_minimo"),
            "2024/1=1412.00");

  // 2026 carries no minimum wage; its own step does, once.
  TDadosPadraoFolha::InserirTabelaPrevidencia2026(c(), nullptr);
  EXPECT_EQ(inss("ano = 2026"), "2026/1:1621.00@7.50 2902.84@9.00 4354.27@12.00 8475.55@14.00");
  EXPECT_EQ(texto("select concat_ws('|', percDiretores, percAutonomos, percCarreteiros, percCooperados, "
                  "percSestSenat, percSenat, valorminimoGPS) from tabela_inss where ano = 2026"),
            "11.00|11.00|20.00|20.00|1.50|1.00|30.00");
  EXPECT_EQ(texto("select count(*) from fp_salario_minimo where ano = 2026"), "0");
  TDadosPadraoFolha::inserirTabelaSalarioMinimo2026(c(), nullptr);
  TDadosPadraoFolha::inserirTabelaSalarioMinimo2026(c(), nullptr);
  EXPECT_EQ(texto("select string_agg(salarioMinimo::text, ',') from fp_salario_minimo where ano = 2026"),
            "1621.00");
}

TEST_F(TabelasAnuais, IncomeTaxTablesGoInOnceAndTheMay2023HeaderIsCorrected) {
  for (int vez = 0; vez < 2; ++vez) {
    TDadosPadraoFolha::inserirTabelaIRRF2023(c(), nullptr);
    TDadosPadraoFolha::inserirTabelaIRRF2024(c(), nullptr);
    TDadosPadraoFolha::inserirTabelaIRRF2025(c(), nullptr);
  }
  EXPECT_EQ(texto("select string_agg(ano || '/' || mes || '=' || tipo || '|' || arrecadacaoDispensada || '|' "
                  "|| redutor65Anos || '|' || (select count(*) from tabela_irrf_faixas f where f.idIrrf = "
                  "i.id), ',' order by ano) from tabela_irrf i"),
            "2023/5=N|10.00|2112.00|5,2024/2=N|10.00|1903.98|5,2025/5=N|10.00|1903.98|5");
  EXPECT_EQ(texto("select string_agg(f.faixa || '/' || f.aliquota || '/' || f.deducao, ' ' order by f.faixa) "
                  "from tabela_irrf_faixas f join tabela_irrf i on i.id = f.idIrrf where i.ano = 2025"),
            "2428.80/0.00/0.00 2826.65/7.50/182.16 3751.05/15.00/394.16 4664.68/22.50/675.49 "
            "9999999.99/27.50/908.73");

  c().Execute("update tabela_irrf set arrecadacaoDispensada = 0 where ano = 2023");
  TDadosPadraoFolha::inserirTabelaIRRF2023Ajustes(c(), nullptr);
  EXPECT_EQ(texto("select arrecadacaoDispensada || '|' || redutor65Anos from tabela_irrf where ano = 2023"),
            "10.00|1903.98");
}

TEST_F(TabelasAnuais, OtherEntitiesKeepTheUsersPercentage) {
  c().Execute(
      "insert into outras_entidades (codigo, fpas, aplicacao, descricao, percentual) values "
      "(4, '507', 'E', 'SENAI', 1.2)");
  TDadosPadraoFolha::inserirOutrasEntidades(c(), nullptr);
  TDadosPadraoFolha::inserirOutrasEntidades(c(), nullptr);
  EXPECT_EQ(texto("select count(*) from outras_entidades"), "68");
  EXPECT_EQ(texto("select string_agg(codigo || ':' || percentual || ':' || aplicacao, ' ' order by codigo) "
                  "from outras_entidades where fpas = '507'"),
            "1:2.50:* 2:0.20:* 4:1.20:E 8:1.50:E 64:0.60:* 4096:2.50:C");
  EXPECT_EQ(texto("select descricao from outras_entidades where fpas = '558' and codigo = 256"),
            "FUNDO AEROVIÁRIO");
}

}  // namespace
}  // namespace kelpo::core
