#include "core/base/Constantes.h"
#include "core/base/Contexto.h"
#include "core/base/Ganchos.h"
#include "core/base/InterfaceProgramas.h"
#include "core/db/uCompetencia.h"
#include "core/util/ConstantesKelpo.h"
#include "core/util/uDepartamento.h"
#include "core/util/uInicializacao.h"
#include "core/util/uRegimeEmpresa.h"
#include "core/util/uVariaveisAmbiente.h"
#include "platform/db/MemDataSet.h"
#include "platform/rtl/DateFormat.h"
#include "platform/rtl/FloatFormat.h"

#include "fixtures/ProgramasTeste.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"

#include <gtest/gtest.h>

using namespace kelpo::core;

TEST(Departamento, LevelsOfTheMask) {
  MASK_DEPARTAMENTO = mascaraDeEdicao(u"99.999"_qs);
  EXPECT_EQ(MASK_DEPARTAMENTO, u"99\\.999;0; ");
  carregarDivisoes();
  EXPECT_EQ(getDivisoesDepartamento(), (QStringList{u"99"_qs, u"999"_qs}));
  EXPECT_EQ(getNivelDepartamento(u"12345"_qs), 2);
  EXPECT_EQ(getNivelDepartamento(u"12"_qs), 1);
  EXPECT_EQ(getNivelDepartamento(u"1234"_qs), -1);
  EXPECT_EQ(getNivelDepartamento(u""_qs), -1);
  EXPECT_EQ(getTamanhoNivelDepartamento(0), -1);
  EXPECT_EQ(getTamanhoNivelDepartamento(2), 3);
  EXPECT_EQ(getTamanhoNivelDepartamento(3), -1);
  EXPECT_EQ(getTamanhoTotalDepartamento(2), 5);
  EXPECT_EQ(getTamanhoTotalDepartamento(3), -1);
  EXPECT_EQ(getMascaraDepartamentoParcial(1), u"99;0; ");
  EXPECT_EQ(getMascaraDepartamentoParcial(2), u"99\\.999;0; ");

  MASK_DEPARTAMENTO = MASCARA_PADRAO;  // the levels follow a changed mask
  for (int n : {3, 6, 9, 13}) EXPECT_GT(getNivelDepartamento(QString(n, u'1')), 0);
  EXPECT_EQ(getNivelDepartamento(QString(13, u'1')), 4);
}

TEST(Departamento, RegistrationNumberIsInheritedFromTheNearestAncestor) {
  MASK_DEPARTAMENTO = MASCARA_PADRAO;
  kelpo::db::MemDataSet ds;
  ds.AddField(u"codigo"_qs, kelpo::rtl::Variant::Type::String, 13);
  ds.AddField(u"numInscricao"_qs, kelpo::rtl::Variant::Type::String, 14);
  ds.CreateDataSet();
  auto add = [&](const char16_t* codigo, const char16_t* inscricao) {
    ds.Append();
    ds.FieldByName(u"codigo"_qs).SetAsString(QString::fromUtf16(codigo));
    ds.FieldByName(u"numInscricao"_qs).SetAsString(QString::fromUtf16(inscricao));
    ds.Post();
  };
  add(u"001", u"11111111000111");
  add(u"001002", u"22222222000122");
  add(u"001002003", u"");
  add(u"004", u"");
  EXPECT_EQ(getInscricaoDepartamento(u"001002003"_qs, ds), u"22222222000122");
  EXPECT_EQ(getInscricaoDepartamento(u"001"_qs, ds), u"11111111000111");
  EXPECT_EQ(getInscricaoDepartamento(u"004005"_qs, ds), u"");
}

TEST(Inicializacao, DepartmentMaskFollowsTheCompetence) {
  kelpo::test::ScratchSchema schema;
  auto& c = schema.connection();
  kelpo::test::ProgramasTeste programas(u"FP"_qs);
  // A payroll holder whose month and openness the test sets.
  struct CompetenciaFixa : TCompetencia {
    bool aberta = true;
    bool isCompetenciaAtual(kelpo::db::Connection*) override { return aberta; }
  } competencia;
  competencia.setId(1);
  TContexto ctx = contextoAtual();
  ctx.competenciaFolha = &competencia;
  TContextoScope escopo(ctx);
  auto folha = [&](int mes, int ano, bool aberta) {
    competencia.setMesAno(uint8_t(mes), uint16_t(ano));
    competencia.aberta = aberta;
  };
  folha(12, 2023, false);

  carregarMascaraDepartamento(c);  // no tables: the default
  EXPECT_EQ(MASK_DEPARTAMENTO, MASCARA_PADRAO);
  EXPECT_EQ(getDivisoesDepartamento().size(), 4);

  c.Execute(u"create table configuracoes (mascaraDepartamento varchar(25))"_qs);
  c.Execute(u"insert into configuracoes values ('999.99')"_qs);
  c.Execute(
      u"create table hist_configuracoes (ano integer, mes integer, mascaraDepartamento varchar(25))"_qs);
  c.Execute(u"insert into hist_configuracoes values (2023, 12, '99.999')"_qs);
  carregarMascaraDepartamento(c);  // closed payroll month: its snapshot
  EXPECT_EQ(MASK_DEPARTAMENTO, u"99\\.999;0; ");
  EXPECT_EQ(getTamanhoNivelDepartamento(1), 2);

  folha(1, 2024, false);  // closed, without a snapshot
  carregarMascaraDepartamento(c);
  EXPECT_EQ(MASK_DEPARTAMENTO, u"999\\.99;0; ");
  folha(12, 2023, true);  // open month: the current settings
  carregarMascaraDepartamento(c);
  EXPECT_EQ(MASK_DEPARTAMENTO, u"999\\.99;0; ");
  programas.sigla = MODULO_GERAL;  // general module: today, open
  folha(12, 2023, false);
  carregarMascaraDepartamento(c);
  EXPECT_EQ(MASK_DEPARTAMENTO, u"999\\.99;0; ");

  // a failure inside a transaction leaves the transaction usable
  c.Execute(u"drop table configuracoes"_qs);
  programas.sigla = u"FP"_qs;
  folha(1, 2024, true);
  c.BeginTrans();
  carregarMascaraDepartamento(c);
  EXPECT_EQ(MASK_DEPARTAMENTO, MASCARA_PADRAO);
  EXPECT_NO_THROW(c.Query(u"select 1"_qs));
  c.RollbackTrans();

  carregarMascaraCentroCusto(c);
  EXPECT_EQ(MASK_CENTROCUSTO, MASCARA_PADRAO);
  c.Execute(u"create table fp_parametros_gerais (mascaraCentroCusto varchar(25))"_qs);
  c.Execute(u"insert into fp_parametros_gerais values ('9.99')"_qs);
  carregarMascaraCentroCusto(c);
  EXPECT_EQ(MASK_CENTROCUSTO, u"9\\.99;0; ");
  programasI = nullptr;
}

TEST(Inicializacao, DatabaseKindAndSessionTimeout) {
  kelpo::test::ScratchSchema schema;
  auto& c = schema.connection();
  c.Execute(u"create table configuracoes (regimeEmpresa char(1))"_qs);
  c.Execute(u"insert into configuracoes values ('E')"_qs);
  checarTipoBanco(c);  // neither column
  EXPECT_EQ(getTipoBancoSchema(), 2);
  EXPECT_EQ(getDescTipoBanco(), u"Indefinido");
  EXPECT_EQ(getSessionTimeout(), 0);

  c.Execute(u"alter table configuracoes add SchemaProducao varchar(30), add sessionTimeout integer"_qs);
  c.Execute(u"update configuracoes set SchemaProducao = :s, sessionTimeout = 15"_qs,
            {{u"s"_qs, u"  "_qs + schema.name().toUpper()}});
  checarTipoBanco(c);
  EXPECT_EQ(getDescTipoBanco(), u"Produção");
  EXPECT_EQ(getSessionTimeout(), 15);
  c.Execute(u"update configuracoes set SchemaProducao = 'outro'"_qs);
  checarTipoBanco(c);
  EXPECT_EQ(getDescTipoBanco(), u"Teste");
  c.Execute(u"drop table configuracoes"_qs);
  EXPECT_ANY_THROW(checarTipoBanco(c));
}

TEST(RegimeEmpresa, PublicPrivateOrMixed) {
  kelpo::test::ScratchSchema schema;
  auto& c = schema.connection();
  EXPECT_EQ(TRegimeEmpresa(c).regime(), rePrivada);  // failure: private
  c.Execute(u"create table configuracoes (regimeEmpresa char(1))"_qs);
  c.Execute(u"create table hierarquias (codigo varchar(15), codNaturezaJuridica varchar(5))"_qs);
  c.Execute(u"insert into configuracoes values ('P')"_qs);
  c.Execute(u"insert into hierarquias values ('1', '2062')"_qs);
  TRegimeEmpresa regime(c);
  EXPECT_TRUE(regime.isPublica());
  EXPECT_EQ(regime.getDescPublica(), u" - Regime empresa pública");
  c.Execute(u"update configuracoes set regimeEmpresa = 'p'"_qs);  // lower case is not public
  regime.ChecarRegimeEmpresa(c);
  EXPECT_EQ(regime.regime(), rePrivada);
  EXPECT_EQ(regime.getDescPublica(), u"");
  c.Execute(u"insert into hierarquias values ('2', '2054')"_qs);
  regime.ChecarRegimeEmpresa(c);
  EXPECT_TRUE(regime.isMista());
  EXPECT_TRUE(regime.isPublicaOuMista());
  EXPECT_EQ(regime.getDescPublica(), u" - Regime empresa mista");

  EXPECT_TRUE(getRegimeEmpresa(c)->isMista());  // none kept: read now
  auto kept = std::make_shared<TRegimeEmpresa>(c);
  ganchos().instalar(TGanchoRegimeEmpresa{kept});
  EXPECT_EQ(getRegimeEmpresa(c), kept);
}

TEST(VariaveisAmbiente, BrazilianFormats) {
  const kelpo::rtl::TFormatSettings antes = kelpo::rtl::FormatSettings();
  setVariaveisAmbiente();
  const kelpo::rtl::TDateTime dia = kelpo::rtl::EncodeDate(2024, 3, 5) + 0.5;
  EXPECT_EQ(kelpo::rtl::FormatDateTime(u"dddddd", dia), u"terça-feira, 05 de março de 2024");
  EXPECT_EQ(kelpo::rtl::FormatDateTime(u"ddddd", dia), u"05/03/2024");
  EXPECT_EQ(kelpo::rtl::TimeToStr(dia), u"12:00");
  EXPECT_EQ(kelpo::rtl::CurrToStrF(*kelpo::rtl::Currency::fromString(u"-1234,5"),
                                   kelpo::rtl::TFloatFormat::ffCurrency, 2),
            u"(R$ 1.234,50)");
  EXPECT_EQ(formatSettingsOriginais().LongTimeFormat, antes.LongTimeFormat);
  kelpo::rtl::FormatSettings() = antes;
}

TEST(ConstantesKelpo, HelpAddressesComeFromASetting) {
  qputenv("KELPO_URL_AJUDA", "https://ajuda.exemplo/");
  EXPECT_EQ(TKelpoSoftware::GetURLWiki(u"manual_usuario:fp:fp_estagiarios"_qs),
            u"https://ajuda.exemplo/doku.php?id=manual_usuario:fp:fp_estagiarios");
  qunsetenv("KELPO_URL_AJUDA");
}
