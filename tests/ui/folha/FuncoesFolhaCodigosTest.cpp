// Code descriptions, registration masks, homologation amounts, payroll-item
// limits and the feature switches of the payroll screens.
#include "core/base/Contexto.h"
#include "core/base/Ganchos.h"
#include "platform/db/MemDataSet.h"
#include "ui/folha/FuncoesFolhaCodigos.h"

#include "fixtures/QStringPrinter.h"
#include "fixtures/ScratchSchemaTest.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::ui::folha;
using rtl::Currency;

TEST(FuncoesFolhaCodigos, Descriptions) {
  EXPECT_EQ(getDescricaoIncidenciaSF("G"), "RGPS");
  EXPECT_EQ(getDescricaoIncidencia("3"), u"13\u00B0 Salário"_qs);
  EXPECT_EQ(getDescricaoIncidencia("s"), "");  // exact codes only
  EXPECT_EQ(getDescricaoFGTS("91"), "Suspensa");
  EXPECT_EQ(getDescricaoFGTS("99"), "");
  EXPECT_EQ(getDescricaoTipoFerias("P"), "Parcial");
  EXPECT_EQ(getReferenciaEvento("T"), "Tarefa");

  const struct {
    const char *tipo, *numero;
    bool hierarquia;
    const char *nome, *formatado;
  } inscricoes[] = {
      {"1", "12345678000195", true, "CNPJ", "12.345.678/0001-95"},
      {"2", "12345678901", false, "CPF", "123.456.789-01"},
      {"2", "123456789012", true, "CEI", "12345678901-2"},
      {"3", "12345678901234", false, "CAEPF", "123.456.789/012-34"},
      {"3", "12345678901", true, "CPF", "123.456.789-01"},
      {"4", "123456789012", true, "CNO", "12.345.67890/12"},
  };
  for (const auto& i : inscricoes) {
    EXPECT_EQ(getTipoInscricaoNome(i.tipo, i.hierarquia), i.nome) << i.tipo;
    EXPECT_EQ(formatarTipoInscricao(i.tipo, i.numero, i.hierarquia), i.formatado) << i.tipo;
  }
  EXPECT_TRUE(isInscricaoMesmoGrupo("12345678000195", "12345678000276", "CNPJ"));
  EXPECT_FALSE(isInscricaoMesmoGrupo("12345678000195", "12345679000195", "CNPJ"));
  EXPECT_FALSE(isInscricaoMesmoGrupo("12345678901234", "12345678901234", "CAEPF"));
  EXPECT_TRUE(isInscricaoMesmoGrupo("12345678901", "12345678901", "CPF"));

  const struct {
    const char *tipoPessoa, *aposentadoria, *publico;
  } publicos[] = {{"S", "", "1"}, {"T", "1", "3"}, {"T", "0", "2"}, {"P", "", "4"}, {"F", "", "1"}};
  for (const auto& p : publicos) {
    EXPECT_EQ(getTipoPublicoAlvo(p.tipoPessoa, p.aposentadoria), p.publico) << p.tipoPessoa;
    QString tipo, aposentadoria = "x";
    setTipoPessoaPorPublicoAlvo(p.publico, tipo, aposentadoria);
    if (QLatin1String(p.tipoPessoa) != QLatin1String("F")) {
      EXPECT_EQ(tipo, p.tipoPessoa);
      EXPECT_EQ(aposentadoria, p.aposentadoria);
    }
  }
}

TEST(FuncoesFolhaCodigos, TextsForFilesAndQueries) {
  EXPECT_EQ(formataValorHomologNet(Currency::fromDouble(1234.5)), "1234.50");
  EXPECT_EQ(formataValorHomologNet(Currency()), "0.00");
  EXPECT_EQ(formataValorHomologNet(Currency::fromDouble(1234567.891)), "1234567.89");
  EXPECT_EQ(formataInteiroHomologNet(Currency::fromDouble(99.99)), "99");
  EXPECT_EQ(eventosParaConsulta("001,o'x"), "'001','o''x'");
  EXPECT_EQ(eventosParaConsulta("  "), "");
  EXPECT_EQ(getIndiceMascaraContabil("9.9.99.99"), 6);
  EXPECT_TRUE(isSintetica("12345", "9.9.99.99"));
  EXPECT_FALSE(isSintetica("123456", "9.9.99.99"));
}

TEST(FuncoesFolhaCodigos, RubricNaturesAndProvisionKeys) {
  EXPECT_EQ(formatDescricaoESocial(0), "0000 - Não enviar para o eSocial (Sistema)");
  EXPECT_EQ(formatDescricaoESocial(1), "");
  core::ganchos().instalar(TNaturezasRubricas{
      {{"0000", "Não enviar", ""}, {"1000", "Salário", "tipo='V'"}, {"9201", "Contribuição", "tipo='D'"}}});
  EXPECT_EQ(formatDescricaoESocial(2), "9201 - Contribuição");
  EXPECT_EQ(formatDescricaoESocial(3), "");
  EXPECT_EQ(formatDescricaoESocial(-1), "");

  const QStringList ferias = getCamposProvisaoFeriasGrupoPagamento();
  const QStringList decimo = getCamposProvisaoDecimoGrupoPagamento();
  ASSERT_EQ(ferias.size(), 24);
  ASSERT_EQ(decimo.size(), 20);
  EXPECT_EQ(ferias.first(), "prov_Ferias_Mes");
  EXPECT_EQ(decimo.first(), "prov_Decimo_Mes");
  for (const QString& f : ferias) EXPECT_FALSE(decimo.contains(f)) << f;
  for (const char* k : {"prov_Ac_Fer_Baixa", "prov_Pis_Fer_Saldo", "prov_PrevPropria_Fer_Estorno"})
    EXPECT_TRUE(ferias.contains(k)) << k;
  for (const char* k : {"prov_Pis_Dec_Baixa", "prov_FGTS_Dec_Mes"}) EXPECT_TRUE(decimo.contains(k)) << k;
}

TEST(FuncoesFolhaCodigos, ParameterTables) {
  db::MemDataSet sefip, dirf;
  criarCamposParametrosSefip(sefip);
  CriarCamposParametrosDirf(dirf);
  ASSERT_EQ(sefip.FieldDefs().size(), 38u);
  EXPECT_EQ(sefip.FieldDefs()[13].name, "idEstabelecimento");
  EXPECT_EQ(sefip.FieldDefs()[37].name, "codFPAS");
  ASSERT_EQ(dirf.FieldDefs().size(), 35u);
  EXPECT_EQ(dirf.FieldDefs()[34].name, "declaranteFalecido");

  const auto outros = getTabelaTmpResumoFaltas(TFinalidadeResumoFaltas::tfOutros);
  const auto ferias = getTabelaTmpResumoFaltas(TFinalidadeResumoFaltas::tfFerias);
  EXPECT_EQ(outros->Fields(0).FieldName(), "idPessoa");
  EXPECT_EQ(ferias->Fields(0).FieldName(), "idFerias");
  EXPECT_EQ(ferias->FieldCount(), 10 + 26);
  EXPECT_EQ(outros->Fields(outros->FieldCount() - 1).FieldName(), "mes13");
  EXPECT_TRUE(outros->Active());
}

namespace {

class FuncoesFolhaCodigosBanco : public test::ScratchSchemaTest {
 protected:
  void SetUp() override {
    c.Execute(QStringLiteral(R"(
      create table fp_eventos (codigo varchar(3), valorminimo numeric(15,2), valormaximo numeric(15,2));
      insert into fp_eventos values ('001', 100, 0), ('002', 0, 0), ('003', 10, 20);
      create table fp_parametros_gerais (mascaracontacontabil varchar(20), habilitar_aba_publico char(1));
      create table configuracoes (habilitar_reabertura_periodo char(1));
      create table hierarquias (codigo varchar(15), end_uf char(2), codNaturezaJuridica varchar(4));
      insert into hierarquias values ('01', 'SP', '2062'), ('02', 'MG', '1031'), ('03', 'RJ', '2038'),
        ('04', '  ', '1000'), ('05', 'MG', '2011'))"));
  }
  core::TContexto ctx{.conexao = &c};
  core::TContextoScope escopo{ctx};
};

}  // namespace

TEST_F(FuncoesFolhaCodigosBanco, LimitsMasksAndSwitches) {
  Currency minimo, maximo;
  const struct {
    const char* evento;
    double valor;
    bool dentro;
  } casos[] = {{"001", 150, true},    {"001", 50, false},   {"002", 1e6, true}, {"003", 20, true},
               {"003", 20.01, false}, {"003", 9.99, false}, {"999", -5, true}};
  for (const auto& k : casos)
    EXPECT_EQ(inLimiteEvento(k.evento, minimo, maximo, Currency::fromDouble(k.valor)), k.dentro)
        << k.evento << " " << k.valor;
  EXPECT_EQ(minimo, Currency());  // the unknown item's limits
  inLimiteEvento("003", minimo, maximo, Currency());
  EXPECT_EQ(maximo, Currency(20));

  EXPECT_FALSE(habilitarSagres());  // no row
  EXPECT_FALSE(habilitarReaberturaPeriodos());
  EXPECT_EQ(getIndiceMascaraContabil(), 0);
  c.Execute(
      QStringLiteral("insert into fp_parametros_gerais values ('9.99.999', null);"
                     "insert into configuracoes values ('0')"));
  EXPECT_TRUE(habilitarSagres());  // an empty value counts as on
  EXPECT_FALSE(habilitarReaberturaPeriodos());
  EXPECT_EQ(getMascaraContabil(), "9.99.999");
  EXPECT_TRUE(isSintetica("12345"));

  EXPECT_EQ(habilitarSagresEstados(), "MG;RJ");
  c.Execute(QStringLiteral("update fp_parametros_gerais set habilitar_aba_publico = '1'"));
  EXPECT_EQ(habilitarSagresEstados(), "MG;RJ;SP");
}

TEST_F(FuncoesFolhaCodigosBanco, ApportionmentValidInTheMonth) {
  c.Execute(QStringLiteral(R"(
      create table rateios (id int, mesInicio int, anoInicio int, mesFim int, anoFim int);
      insert into rateios values (1, 3, 2024, 0, 0), (2, 1, 2023, 2, 2024), (3, 6, 2024, 12, 2024),
        (4, 1, 2023, 3, 2024), (5, 4, 2024, 0, 0))"));
  EXPECT_EQ(texto("select string_agg(id::text, ',' order by id) from rateios where " +
                  getWhereRateioCompetencia(3, 2024)),
            "1,4");
}
