// The position and salary tables as the program's first start creates
// them: their figures, the columns positions end with, and the rules of
// education rows, gratifications and progression lots.
#include "EsquemaModuloTeste.h"
#include "fixtures/QStringPrinter.h"

namespace kelpo::core {
namespace {

class EsquemaCargosSalarios : public test::EsquemaModuloTeste {
 protected:
  void SetUp() override { iniciar(); }
};

TEST_F(EsquemaCargosSalarios, TheModulesTablesAndThePositionsLastColumnsAreCreated) {
  const QStringList tabelas = tabelasDoModulo(QStringLiteral("CS"));
  ASSERT_EQ(tabelas.size(), 41);
  const Figuras banco = noBanco(tabelas);
  EXPECT_EQ(banco.tabelas, 41);
  EXPECT_EQ(banco.colunas, 335);  // cs_quadroPosicoes gets the selection process
  EXPECT_EQ(banco.fks, noDicionario(tabelas).fks);
  EXPECT_EQ(
      texto("select string_agg(attname, ',' order by attnum) from (select attname, attnum from "
            "pg_attribute where attrelid = 'cargos'::regclass and attnum > 0 and not attisdropped order "
            "by attnum desc limit 5) a"),
      "codpacotebeneficio,codtabelasalario,idhorariotrabalho,idcargahoraria,idclassetabela");
  // The salary table and class persons already have now point at the salary tables.
  EXPECT_EQ(texto("select string_agg(confrelid::regclass::text, ',' order by confrelid::regclass::text) from "
                  "pg_constraint where "
                  "contype = 'f' and conrelid = 'pessoas'::regclass and confrelid in "
                  "('cs_tabela_salarios'::regclass, 'cs_salarios_steps'::regclass)"),
            "cs_salarios_steps,cs_tabela_salarios");
  EXPECT_EQ(texto("select count(*) from pg_constraint where contype = 'p' and conrelid in "
                  "('cargos_formacoes'::regclass, 'funcao_formacoes'::regclass)"),
            "0");
}

TEST_F(EsquemaCargosSalarios, EducationRowsGratificationsAndLotsKeepTheirRules) {
  soltar({"cargos", "cargos_formacoes", "funcoes", "cs_tabela_gratificacoes", "cs_gratificacoes_funcoes",
          "cs_lote_progressao", "cs_lote_progressao_class"});
  // A position's education rows go with it.
  c().Execute("insert into cargos (codigo) values ('C001')");
  c().Execute("insert into cargos_formacoes (codcargo) values ('C001'), ('C001')");
  ASSERT_EQ(recusa("delete from cargos where codigo = 'C001'"), "");
  EXPECT_EQ(texto("select count(*) from cargos_formacoes"), "0");
  // A function has a gratification once.
  c().Execute("insert into funcoes (codigo) values ('F001')");
  c().Execute("insert into cs_tabela_gratificacoes (codigo) values ('G001')");
  c().Execute(
      "insert into cs_gratificacoes_funcoes (id, codfuncao, codgratificacao) values (1, 'F001', 'G001')");
  EXPECT_EQ(recusa("insert into cs_gratificacoes_funcoes (id, codfuncao, codgratificacao) values (2, 'F001', "
                   "'G001')"),
            "23505");
  // A new lot is a horizontal one by service time; its criteria go with it.
  c().Execute("insert into cs_lote_progressao (id) values (1)");
  EXPECT_EQ(texto("select tipoprogressao || formaprogressao from cs_lote_progressao"), "TH");
  c().Execute("insert into cs_lote_progressao_class (id, idloteprogressao) values (1, 1)");
  ASSERT_EQ(recusa("delete from cs_lote_progressao where id = 1"), "");
  EXPECT_EQ(texto("select count(*) from cs_lote_progressao_class"), "0");
}

}  // namespace
}  // namespace kelpo::core
