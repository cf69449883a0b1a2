#include "core/base/Contexto.h"
#include "core/db/uCompetencia.h"
#include "core/dictionary/EstruturaAbstract.h"
#include "core/util/uCompetenciaGeral.h"
#include "fixtures/DicionarioTeste.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"
#include "platform/db/Connection.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::core;

TEST(Competencia, MonthTexts) {
  TCompetencia c;
  c.setMesAno(3, 2024);
  EXPECT_EQ(c.getAnoMes(), "202403");
  EXPECT_EQ(c.getDescricao(), QStringLiteral("Março/2024"));
  EXPECT_EQ(c.getDataInicial(), rtl::EncodeDate(2024, 3, 1));
  EXPECT_EQ(c.getDataFinal(), rtl::EncodeDate(2024, 3, 31) + rtl::EncodeTime(23, 59, 59, 999).dayNumber());
  c.setMesAno(1, 2024);
  EXPECT_EQ(c.getAnoMesAnterior(), "202312");
  EXPECT_FALSE(c.isDefined());
  for (int mes : {0, 13}) {
    c.setMes(uint8_t(mes));
    EXPECT_EQ(c.getDescricao(), "indefinida");
  }
  c.setMes(0);
  EXPECT_THROW(c.getDataInicial(), rtl::EConvertError);
  EXPECT_THROW(c.getDataFinal(), rtl::EConvertError);
}

TEST(Competencia, GeneralCompetenceSpans) {
  const TCompetenciaGeral fevereiro(2024, 2);
  EXPECT_EQ(fevereiro.GetDataInicial(), rtl::EncodeDate(2024, 2, 1));
  EXPECT_EQ(fevereiro.GetDataFinal(), rtl::EncodeDate(2024, 2, 29));
  const TCompetenciaGeral ano(2023, 0);
  EXPECT_EQ(ano.GetDataInicial(), rtl::EncodeDate(2023, 1, 1));
  EXPECT_EQ(ano.GetDataFinal(), rtl::EncodeDate(2023, 12, 31));
  EXPECT_THROW(TCompetenciaGeral(2024, 13), rtl::EConvertError);
  const TCompetenciaGeral semId(0);
  EXPECT_EQ(semId.getMes(), 0);
  EXPECT_EQ(semId.GetDataInicial(), rtl::kNoDate);
}

TEST(Competencia, AsksForSnapshotsOncePerMonth) {
  test::ScratchSchema db;
  db::Connection& c = db.connection();
  c.Execute(
      QStringLiteral("create table hist_cargos (hist_ano int, hist_mes int, hist_processo varchar(3))"));
  c.Execute(QStringLiteral("insert into hist_cargos values (2023, 4, 'fer')"));
  TCompetencia abril;
  abril.setMesAno(4, 2023);
  EXPECT_FALSE(abril.hasDadosHistoricos(nullptr, &c));  // "fol" by default
  c.Execute(QStringLiteral("insert into hist_cargos values (2023, 4, 'fol')"));
  EXPECT_FALSE(abril.hasDadosHistoricos(nullptr, &c));  // answered already
  abril.setMes(4);                                      // the same month keeps the answer
  EXPECT_FALSE(abril.hasDadosHistoricos(nullptr, &c));
  abril.setMes(5);
  abril.setMes(4);  // another month and back: asked again
  EXPECT_TRUE(abril.hasDadosHistoricos(nullptr, &c));

  TCompetencia outra;
  outra.setMesAno(4, 2023);
  const QStringList ferias{QStringLiteral("fer")};
  TContexto ctx;
  ctx.conexao = &c;
  TContextoScope escopo(ctx);
  EXPECT_TRUE(outra.hasDadosHistoricos(&ferias));  // the thread's connection
}

TEST(Competencia, GeneralCompetenceOfARow) {
  test::DicionarioTeste dic;
  test::ScratchSchema db;
  db.connection().Execute(QStringLiteral(
      "create table competencias (id int, mes int, ano int); insert into competencias values (4, 2, 2024)"));
  TContexto ctx;
  ctx.conexao = &db.connection();
  TContextoScope escopo(ctx);
  const TCompetenciaGeral c(4);
  EXPECT_EQ(c.getMes(), 2);
  EXPECT_EQ(c.getAno(), 2024);
  EXPECT_EQ(c.GetDataFinal(), rtl::EncodeDate(2024, 2, 29));
  const TCompetenciaGeral semLinha(5);
  EXPECT_EQ(semLinha.getAno(), 0);
  EXPECT_EQ(semLinha.GetDataInicial(), rtl::kNoDate);
}
