// The calculation package over a small payroll, in a database of its own.
#include "core/schema/packages/PackageCollection.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/TabelasPacotes.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

class PacoteCalculos : public ::testing::Test {
 protected:
  void SetUp() override {
    test::criarTabelas(
        c, {"fp_calculado", "fp_processos", "competencias", "configuracoes", "fp_parametros_gerais",
            "pessoas", "hist_pessoas", "hierarquias", "hist_hierarquias", "estabelecimentos",
            "hist_estabelecimentos", "departamentos", "rescisoes", "fp_grrf_informacoes",
            "competencias_esocial", "outras_entidades", "lotacoes_tributarias"});
    const auto esocial = TPackageCollection::GetPackageESocial();
    c.Execute(esocial->GetSpecSQL());
    c.Execute(esocial->GetBodySQL());
    ASSERT_EQ(test::instalarPacote(c, *TPackageCollection::GetPackageCalculo()), "");
    c.Execute("insert into fp_parametros_gerais values (1, 8, 2, '0')");
    c.Execute(
        "insert into hierarquias (codigo, nome, numinscricao, codcentralizacao, aliquotapis) values "
        "('01', 'Matriz', '12345678000199', '0', 0.65)");
  }
  QString texto(const QString& sql) { return test::queryText(c, sql); }
  void competencia(int id, int ano, int mes) {
    c.Query("insert into competencias (id, ano, mes) values (:id, :ano, :mes)",
            {{"id", id}, {"ano", ano}, {"mes", mes}});
  }
  void pessoa(int id, const char* pis, const char* categoria = "101") {
    c.Query(
        "insert into pessoas (id, codigo, nome, pis, codhierarquia, codcategoriaesocial, tipopessoa) values "
        "(:id, lpad(:id::text, 6, '0'), 'P', :pis, '01', :cat, 'F')",
        {{"id", id}, {"pis", pis}, {"cat", categoria}});
  }
  void linha(int processo, int pessoa, const char* evento, const char* referencia, const char* valor) {
    c.Query("insert into fp_calculado values (:p, :pessoa, :e, :r::numeric, :v::numeric)",
            {{"p", processo}, {"pessoa", pessoa}, {"e", evento}, {"r", referencia}, {"v", valor}});
  }

  test::ScratchDatabase banco;
  db::Connection& c = banco.connection();
};

TEST_F(PacoteCalculos, AMonthlyRunAdjustsItsFamilyOfProcessesAndHandsCentsByPis) {
  competencia(1, 2023, 5);
  c.Execute(
      "insert into fp_processos (id, idcompetencia, processo, calculado) values (1, 1, 'fol', '1'), "
      "(2, 1, 'adt', '1'), (3, 1, 'qui', '1'), (4, 1, 'sem', '1'), (5, 1, 'cfo', '1'), (6, 1, 'f13', '1'), "
      "(7, 1, 'c13', '1')");
  for (int p = 1; p <= 7; ++p) linha(p, 9, "PISN", "100", "0");
  pessoa(9, "99999999999");
  // Five employees whose cut amounts fall 3 cents short of the PIS on their total base.
  const char* const pis[] = {"50", "10", "40", "20", "30"};
  for (int i = 0; i < 5; ++i) {
    pessoa(20 + i, pis[i]);
    linha(1, 20 + i, "PISN", "100.99", "0");
  }
  c.Execute("select pck_kelpo_calculos.ajustareventosdebase(1, 'fol')");
  EXPECT_EQ(
      texto("select string_agg(valor::text, ',' order by idprocesso) from fp_calculado where idpessoa = 9"),
      "0.65,0.65,0.65,0.65,0.00,0.00,0.00");
  EXPECT_EQ(
      texto("select string_agg(p.pis || '=' || c.valor, ',' order by p.pis) from fp_calculado c join pessoas "
            "p on p.id = c.idpessoa where c.idpessoa >= 20"),
      "10=0.66,20=0.66,30=0.66,40=0.65,50=0.65");
  EXPECT_ANY_THROW(c.Execute("select pck_kelpo_calculos.ajustareventosdebase(99, 'fol')"));
}

TEST_F(PacoteCalculos, FgtsIsRecomputedOnlyBeforeMarch2024) {
  competencia(1, 2024, 2);
  competencia(2, 2024, 4);
  c.Execute(
      "insert into fp_processos (id, idcompetencia, processo, calculado) values (1, 1, 'fol', '1'), "
      "(2, 2, 'fol', '1')");
  pessoa(1, "1");
  pessoa(2, "2", "103");
  c.Execute("update pessoas set codcategoria = '07' where id = 2");
  for (int p = 1; p <= 2; ++p) {
    linha(p, 1, "FGNO", "1000.55", "0");
    linha(p, 2, "FGNO", "1000.55", "0");
  }
  c.Execute("select pck_kelpo_calculos.ajustareventosdebase(1, 'fol')");
  c.Execute("select pck_kelpo_calculos.ajustareventosdebase(2, 'fol')");
  // February: 8 % and 2 % of the apprentice, cut to the cent; the total base of
  // the others gives no further cent. April stays as calculated.
  EXPECT_EQ(texto("select string_agg(idprocesso || ':' || valor, ',' order by idprocesso, idpessoa) from "
                  "fp_calculado"),
            "1:80.04,1:20.01,2:0.00,2:0.00");
}

TEST_F(PacoteCalculos, TheReliefOf2026LowersTheEmployerRates) {
  competencia(1, 2026, 3);
  c.Execute("insert into fp_processos (id, idcompetencia, processo, calculado) values (1, 1, 'fol', '1')");
  c.Execute("insert into competencias_esocial values ('01', 'S-1280', 2026, 3, '1')");
  pessoa(1, "1");
  linha(1, 1, "PSNO", "0", "1000");
  linha(1, 1, "PEMN", "20", "200");
  linha(1, 1, "PEMF", "20", "0");
  linha(1, 1, "PEM3", "20", "0");
  c.Execute("select pck_kelpo_calculos.ajustareventosdebase(1, 'fol')");
  EXPECT_EQ(
      texto("select string_agg(evento || '=' || trim_scale(referencia) || '/' || valor, ',' order by evento) "
            "from fp_calculado where evento like 'PEM%'"),
      "PEM3=0/0.00,PEMF=10/0.00,PEMN=10/100.00");
}

TEST_F(PacoteCalculos, RatFollowsTheEstablishmentOrTheHierarchyAndItsCentsGoByPis) {
  competencia(1, 2023, 5);
  c.Execute("insert into fp_processos (id, idcompetencia, processo, calculado) values (1, 1, 'fol', '1')");
  c.Execute("update hierarquias set aliquotarat = 2, fatorfap = 1.5");
  c.Execute(
      "insert into hierarquias (codigo, nome, classificacaotributaria, aliquotarat, fatorfap) values "
      "('02', 'Isenta', '80', 2, 1.5)");
  c.Execute("insert into estabelecimentos (id, nome, numinscricao) values (1, 'A', '1'), (2, 'B', '2')");
  c.Execute("update estabelecimentos set aliquotaratajuste = 1 where id = 2");
  pessoa(1, "20");
  pessoa(2, "10");
  pessoa(3, "30");
  pessoa(4, "40");
  c.Execute("update pessoas set idestabelecimento = case when id = 3 then 2 else 1 end");
  c.Execute("update pessoas set codhierarquia = '02' where id = 4");
  for (int p : {1, 2}) linha(1, p, "PSNO", "0", "100.55");
  linha(1, 3, "PSNO", "0", "1000.33");
  linha(1, 4, "PSNO", "0", "1000.33");
  for (int p = 1; p <= 4; ++p) linha(1, p, "RATN", "0", "99");
  c.Execute("select pck_kelpo_calculos.ajustareventosrat(1, 'fol', 2023, 5)");
  // 3 % of each base cut to the cent, one cent more to the lower PIS of the
  // establishment; the adjusted 1 % of the other; nothing for the exempt.
  EXPECT_EQ(
      texto("select string_agg(valor::text, ',' order by idpessoa) from fp_calculado where evento = 'RATN'"),
      "3.01,3.02,10.00,0.00");
}

TEST_F(PacoteCalculos, OtherEntityRates) {
  struct Caso {
    const char* sql;
    const char* esperado;
  };
  const Caso casos[] = {
      {"getaliquotaterceiros('507', '79', '1', '99', 202301)", "5.8"},
      {"getaliquotaterceiros('507', '79', '1', '99', 202004)", "4.55"},
      {"getaliquotaterceiros('507', '0079', '1', '99', 202006)", "5.8"},
      {"getaliquotaterceiros('833', '0079', '1', '99', 202004)", "4.55"},
      {"getaliquotaterceiros('744', '512', '3', '99', 202301)", "1.5"},
      {"getaliquotaterceiros('744', '512', '1', '99', 202301)", "2.05"},
      {"getaliquotaterceiros('515', '0067', '1', '99', 202301)", "<null>"},
      {"getaliquotaterceiros('507', '0079', '1', '01', 202301)", "0"},
      {"getaliquotaterceiros('582', '1234', '1', '99', 202301)", "0"},
      {"getvalorterceiros('515', 'x', 1000, '0')", "0"},
      {"getvalorterceiros('515', '0079', 1000.55, '0')", "58.01"},
  };
  c.Execute(
      "insert into outras_entidades values ('515', 1, 2.5), ('515', 2, 0.2), ('515', 4, 1), ('515', 8, 1.5), "
      "('515', 64, 0.6), ('515', 16, 9)");
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.sql);
    EXPECT_EQ(texto(QStringLiteral("select trim_scale(pck_kelpo_calculos.") + caso.sql + ")::text"),
              caso.esperado);
  }
  c.Execute("update fp_parametros_gerais set desc_jun2020_mp932 = '1'");
  EXPECT_EQ(texto("select pck_kelpo_calculos.getaliquotaterceiros('507', '0079', '1', '99', 202006)::text"),
            "4.55");
}

TEST_F(PacoteCalculos, MissingOtherEntityCentsGoToTheLargestRowsFirst) {
  competencia(1, 2023, 5);
  c.Execute("insert into fp_processos (id, idcompetencia, processo, calculado) values (1, 1, 'fol', '1')");
  c.Execute("insert into estabelecimentos (id, nome) values (1, 'Sede')");
  c.Execute(
      "insert into lotacoes_tributarias (id, codigo, fpas, codterceiros) values (1, '1', '515', '0001')");
  c.Execute("insert into outras_entidades values ('515', 1, 2.5)");
  pessoa(1, "1");
  pessoa(2, "2");
  c.Execute("update pessoas set idestabelecimento = 1, idlotacao = 1");
  linha(1, 1, "PSNO", "0", "401.20");
  linha(1, 2, "PSNO", "0", "200.00");
  linha(1, 1, "POEN", "2.5", "10.00");
  linha(1, 2, "POEN", "2.5", "5.00");
  // A complementary run leaves the monthly rows as stored and spreads the
  // 3 cents the establishment owes on its total base.
  c.Execute("select pck_kelpo_calculos.ajustareventospoe(1, 'cfo', 2023, 5)");
  EXPECT_EQ(
      texto("select string_agg(valor::text, ',' order by idpessoa) from fp_calculado where evento = 'POEN'"),
      "10.02,5.01");
}

}  // namespace
}  // namespace kelpo::core
