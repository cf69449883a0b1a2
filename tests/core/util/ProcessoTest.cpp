#include "core/base/Contexto.h"
#include "core/util/uProcesso.h"
#include "platform/db/Connection.h"
#include "platform/rtl/Exception.h"

#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::core;

TEST(Processo, Descriptions) {
  struct Caso {
    QString cod, tipo, complemento;
    bool adt13;
    QString esperado;
  };
  const Caso casos[] = {
      {"fol", "S", "", true, u"Folha semanal + Adt. 13\u00B0 Sal."_qs},
      {"sem", "M", "", true, "Folha semanal"},
      {"fol", "Q", "", false, "Folha quinzenal"},
      {"folx", "M", "X", false, "Folha mensal (X)"},
      {"fol", "M", "", true, u"Folha mensal + Adt. 13\u00B0 Sal."_qs},
      {"a13", "", "", true, u"Adiant. de 13\u00B0 Salário"_qs},
      {"c13", "", "", false, u"Complemento 13\u00B0 Salário"_qs},
      {"zzz", "", "", false, ""},
      {"zzz", "", "C", false, " (C)"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(getDescricaoProcesso(c.cod, c.tipo, c.complemento, c.adt13), c.esperado) << c.cod.toStdString();
}

namespace {

class ProcessoBanco : public ::testing::Test {
 protected:
  void SetUp() override {
    c.Execute(QStringLiteral(
        "create table competencias (id int, ano int, mes int);"
        "create table fp_grupos_pagamento (id int, nome varchar(40), tipoFolha char(1));"
        "create table fp_processos (id int, idCompetencia int, idGrupoPagamento int, processo varchar(5),"
        " dataInicio date, dataFim date, dataPagamento date, dataCalculo date, fechado char(1),"
        " calculado char(1), alterado char(1), rateado char(1), bloqueado char(1), complemento varchar(20),"
        " calcAdt13Fol char(1), tipoFolhaComplementar char(2), pagamentoParcial char(1),"
        " idProcPagamento int, percPagamento numeric(9,4));"
        "insert into competencias values (1, 2024, 1), (2, 2024, 2);"
        "insert into fp_grupos_pagamento values (7, 'Semanal', 'S');"
        "insert into fp_processos values"
        " (10, 1, 7, 'fol', '2024-01-01', '2024-01-31', '2024-02-05', null, '0', '1', '0', '1', '1', 'X',"
        "  '1', 'DS', '1', null, 40),"
        " (11, 2, 7, 'fol', '2024-02-01', '2024-02-29', '2024-04-05', '2024-03-01', '1', '1', '0', '1', '0', "
        "'',"
        "  '0', 'NO', '0', null, null),"
        " (12, 2, 7, 'fol', '2024-02-01', '2024-02-29', null, null, '0', '1', '0', '1', '0', '',"
        "  '0', 'NO', '0', null, null)"));
    ctx.conexao = &c;
  }
  QString estado(int id) {
    return test::queryText(
        c, QStringLiteral("select alterado, rateado from fp_processos where id = %1").arg(id));
  }

  test::ScratchSchema schema;
  db::Connection& c = schema.connection();
  TContexto ctx;
};

}  // namespace

TEST_F(ProcessoBanco, LoadsARow) {
  TContextoScope s(ctx);
  const TProcesso jan(10);
  EXPECT_EQ(jan.Ano(), 2024);
  EXPECT_EQ(jan.MesAnt(), 12);
  EXPECT_EQ(jan.AnoAnt(), 2023);
  EXPECT_EQ(jan.getAnoMesAnt(), "202312");
  EXPECT_EQ(jan.getAnoMes(), "202401");
  EXPECT_EQ(jan.GrupoNome(), "Semanal");
  EXPECT_EQ(jan.getDescricaoProcesso(), u"Folha semanal + Adt. 13\u00B0 Sal. (X)"_qs);
  EXPECT_EQ(jan.IdCompetenciaPagto(), 2);  // paid in February
  EXPECT_TRUE(jan.Bloqueado());
  EXPECT_TRUE(jan.isDissidio());
  EXPECT_TRUE(jan.isPagamentoParcialOrigem());
  EXPECT_DOUBLE_EQ(jan.getPercPagamentoParcial(), 40.0);
  EXPECT_EQ(jan.getMesExtenso(), "Janeiro");

  EXPECT_EQ(TProcesso(11).IdCompetenciaPagto(), 0);  // April has no competence row
  EXPECT_EQ(TProcesso(12).IdCompetenciaPagto(), 0);  // no payment date
  EXPECT_THROW(TProcesso(99), rtl::Exception);

  EXPECT_EQ(TProcesso(7, TProcessoGrupoPagamento::tmUltimoFechado).Id(), 11);
  EXPECT_EQ(TProcesso(7, TProcessoGrupoPagamento::tmUltimoAberto).Id(), 12);
  EXPECT_EQ(TProcesso(7, TProcessoGrupoPagamento::tmUltimoCalculado).Ano(), 2024);
  EXPECT_THROW(TProcesso(8, TProcessoGrupoPagamento::tmUltimoAberto), rtl::Exception);
}

TEST_F(ProcessoBanco, FlagsForRecalculation) {
  TContextoScope s(ctx);
  alterarProcesso(10, false);  // blocked
  EXPECT_EQ(estado(10), "0,1");
  alterarProcesso(10, true);  // forced: changed, apportionment kept
  EXPECT_EQ(estado(10), "1,1");
  alterarProcesso(11, true);  // closed
  EXPECT_EQ(estado(11), "0,1");
  alterarProcesso(12, false);
  EXPECT_EQ(estado(12), "1,2");
}
