#include "core/base/ApiUtil.h"
#include "core/base/InterfaceProgramas.h"
#include "core/base/VersionKelpo.h"
#include "core/base/uBrennExceptions.h"
#include "core/base/uControleVersao.h"
#include "core/base/uExceptions.h"
#include "core/base/uVersao.h"

#include "fixtures/ProgramasTeste.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"

#include <gtest/gtest.h>
#include <version.h>
#include <QBuffer>

using namespace kelpo::core;

namespace {

bool igual(const TRecVersao& r, int a, int b, int c, int d) {
  return versaoIgualA(r, a, b, c, d);
}

}  // namespace

TEST(ControleVersao, ParsesAndNormalisesVersionTexts) {
  EXPECT_TRUE(igual(getVersao(u""), 0, 0, 0, 0));
  EXPECT_TRUE(igual(getVersao(u"3.1"), 3, 1, 0, 0));
  EXPECT_TRUE(igual(getVersao(u"3.1.x.7"), 3, 1, 0, 7));
  EXPECT_TRUE(igual(getVersao(u"2.45.3.1012"), 2, 45, 3, 1012));
  struct Case {
    const char16_t* shown;
    const char16_t* number;
  };
  const Case cases[] = {{u"2.45.3 Build 12", u"2.45.3.1012"},
                        {u"2.45.3 Beta 7", u"2.45.3.2007"},
                        {u"2.45.3 RC 5", u"2.45.3.5"},
                        {u"2.45.3.4", u"2.45.3.4"}};
  for (const Case& c : cases) EXPECT_EQ(getVersionOnlyNumber(QString::fromUtf16(c.shown)), c.number);
}

TEST(ControleVersao, ComparesFourNumbersInOrder) {
  const TRecVersao a = getVersao(u"2.45.3.1012");
  EXPECT_TRUE(versaoMenorQue(a, getVersao(u"2.45.3.2000")));
  EXPECT_TRUE(versaoMenorQue(a, 2, 46, 0, 0));
  EXPECT_TRUE(versaoMenorQue(a, 3, 0, 0, 0));
  EXPECT_FALSE(versaoMenorQue(a, 2, 45, 3, 1012));
  EXPECT_FALSE(versaoMenorQue(a, 2, 44, 9, 9999));
}

TEST(Versao, DescriptionsAndComparisons) {
  struct Case {
    int build;
    const char16_t* text;
  };
  const Case cases[] = {
      {0, u"2.45.3"},           {5, u"2.45.3 RC 5"}, {1000, u"2.45.3 Build 0"}, {1012, u"2.45.3 Build 12"},
      {2007, u"2.45.3 Beta 7"}, {3001, u"2.45.3"}};
  for (const Case& c : cases) EXPECT_EQ(TVersion(2, 45, 3, c.build).getDescricaoVersao(), c.text);
  const TVersion v(2, 45, 3, 1012), w(2, 45, 3, 2000);
  EXPECT_EQ(v.ToString(), u"2.45.3.1012");
  EXPECT_TRUE(v.isMenor(&w));
  EXPECT_TRUE(w.isMaior(&v));
  EXPECT_FALSE(v.isMaior(nullptr));
  EXPECT_FALSE(v.isMenor(nullptr));
  const TVersion same(2, 45, 3, 1012);
  EXPECT_TRUE(v.isIgual(&same));
}

TEST(Versao, ProgramVersionComesFromTheBuild) {
  const versionkelpo::TVersion programa;
  EXPECT_EQ(programa.getVersaoAplicacao(), QString::fromUtf8(kelpo::version::kText));
  EXPECT_EQ(getVersionOnlyNumber(QString::fromUtf8(kelpo::version::kText)), programa.getVersaoOnlyNumber());
  const versionkelpo::TVersion outro(u"/etc/hostname"_qs);  // a file without version information
  EXPECT_EQ(outro.getVersaoAplicacao(), u"0.0.0");
  EXPECT_EQ(getApplicationVersion(u"/etc/hostname"_qs, true), u"0.0.0.0");
  EXPECT_EQ(getApplicationInfo(u"ApplicationName"_qs, u"/etc/hostname"_qs), u"");
}

TEST(Versao, DatabaseVersion) {
  kelpo::test::ScratchSchema schema;
  auto& c = schema.connection();
  c.Execute(u"create table bancodados (versao varchar(30))"_qs);
  EXPECT_EQ(TDBVersion(c).ToString(), u"0.0.0.0");  // no row
  c.Execute(u"insert into bancodados values ('2.45.3 Build 12')"_qs);
  EXPECT_EQ(TDBVersion(c).ToString(), u"2.45.3.1012");
  c.Execute(u"drop table bancodados"_qs);
  try {
    TDBVersion v(c);
    FAIL();
  } catch (const EGeneralException& e) {
    EXPECT_TRUE(e.Message().startsWith(u"Falha ao recuperar a versão atualizada do banco de dados"));
    EXPECT_FALSE(e.OriginalMessage().isEmpty());
  }
}

TEST(ApiUtil, ModuleNamesAndFileNames) {
  programasI = nullptr;
  EXPECT_EQ(getModuleName(), u"Torvik");
  kelpo::test::ProgramasTeste p;
  for (auto [sigla, nome] :
       {std::pair{u"FP", u"Folha"}, {u"PTE", u"Ponto"}, {u"CS", u"CargoSalario"}, {u"GR", u"Torvik"}}) {
    p.setModuloAtual(QString::fromUtf16(sigla));
    EXPECT_EQ(getModuleName(), nome);
  }
  programasI = nullptr;
  EXPECT_EQ(formatarNomeArquivo(u"a/b:c"_qs), u"abc");
  EXPECT_EQ(formatarNomeArquivo(u"\"x*?<>|\\y"_qs), u"xy");
  EXPECT_TRUE(getTempDir().endsWith(u'/'));
  EXPECT_TRUE(getDiretorioAplicacao().endsWith(u'/'));
  QByteArray bytes = QString(u"ação"_qs).toUtf8();
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  EXPECT_EQ(ToUTF8String(&buffer), u"ação");
  EXPECT_EQ(ToUTF8String(nullptr), u"");
}

TEST(ApiUtil, RegimeAndEsocialEnvironment) {
  kelpo::test::ScratchSchema schema;
  auto& c = schema.connection();
  c.Execute(u"create table configuracoes (regimeEmpresa char(1), esocial_ambiente char(1))"_qs);
  c.Execute(u"insert into configuracoes values (null, null)"_qs);
  EXPECT_TRUE(checarRegimeEmpresaPrivada(c));
  EXPECT_EQ(GetTipoAmbienteSped(c), u"2");
  for (auto [regime, privada] : {std::pair{"E", true}, {"P", false}}) {
    c.Execute(u"update configuracoes set regimeEmpresa = :r"_qs, {{u"r"_qs, regime}});
    EXPECT_EQ(checarRegimeEmpresaPrivada(c), privada);
  }
  for (auto [amb, tipo] : {std::pair{"1", u"3"}, {"2", u"2"}, {"3", u"1"}, {"9", u"2"}}) {
    c.Execute(u"update configuracoes set esocial_ambiente = :a"_qs, {{u"a"_qs, amb}});
    EXPECT_EQ(GetTipoAmbienteSped(c), tipo);
  }
  EXPECT_GT(getDataHoraServidor(c).dayNumber(), 40000.0);
}
