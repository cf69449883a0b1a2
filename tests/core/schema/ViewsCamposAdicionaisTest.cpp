// The views over every column of the person table and the statement views,
// as a first start creates them, and a user-defined column reaching the
// tables and views after the next synchronisation.
#include "core/schema/EstruturaTorvik.h"
#include "core/sync/TDBPostgresAnalyser.h"
#include "fixtures/PrimeiroInicioTeste.h"
#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

class ViewsCamposAdicionais : public test::PrimeiroInicioTeste {
 protected:
  void SetUp() override { iniciar(); }

  QString views(const QString& filtro) {
    return texto(QStringLiteral("select string_agg(viewname::text, ',' order by viewname) from pg_views "
                                "where schemaname = current_schema() and viewname ~ '%1'")
                     .arg(filtro));
  }
  QString tipoColuna(const QString& relacao, const QString& coluna) {
    return texto(
        QStringLiteral("select format_type(a.atttypid, a.atttypmod) || coalesce(' default ' || "
                       "pg_get_expr(d.adbin, d.adrelid), '') from pg_attribute a left join pg_attrdef d "
                       "on d.adrelid = a.attrelid and d.adnum = a.attnum where a.attrelid = '%1'::regclass "
                       "and a.attname = '%2' and not a.attisdropped")
            .arg(relacao, coluna));
  }
};

TEST_F(ViewsCamposAdicionais, AFirstStartCreatesThePersonTeamHourBankAndESocialViews) {
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(views("^(funcionarios|estagiarios|diretores|autonomos|estatutarios|aposentados|pensionistas|"
                  "terceiros|candidatos_v)$")
                .split(',')
                .size(),
            9);
  EXPECT_EQ(views("^hist_").split(',').size(), 9);
  EXPECT_EQ(
      views("^(equipes_v|extrato_|calculado_esocial_v)"),
      "calculado_esocial_v,equipes_v,extrato_bh_compensacoes_ev_v,extrato_bh_compensacoes_v,extrato_multi_v");
}

TEST_F(ViewsCamposAdicionais, AUserColumnReachesThePersonTablesViewsAndHistoryAfterTheNextSynchronisation) {
  ASSERT_FALSE(HasFatalFailure());
  c().Execute(
      "insert into custom_campos (tabela, nome, descricao, tipo, tamanho, precisao, valordefault) values "
      "('pessoas', 'usr_x', 'Extra', 'M', 9, 2, '1,5'), ('tabela_nenhuma', 'usr_y', 'Y', 'B', 5, 0, null), "
      "('pessoas', 'usr_ruim', 'Ruim', 'B', 0, 0, null)");
  TEstruturaTorvik estrutura;
  estrutura.montarCamposExtras();
  TDBPostgresAnalyser analisador(c(), &estrutura.Estrutura());
  analisador.analyse(false, false);
  ASSERT_FALSE(analisador.isErrorAnalyse()) << analisador.getErrorMessage();

  EXPECT_EQ(tipoColuna("pessoas", "usr_x"), "numeric(9,2) default 1.5");
  EXPECT_EQ(tipoColuna("hist_pessoas", "usr_x"), "numeric(9,2) default 1.5");
  for (const char* r : {"funcionarios", "candidatos_v", "equipes_v", "hist_funcionarios", "hist_candidatos",
                        "fp_int_colaborador", "fp_aber_movimentacoes"})
    EXPECT_EQ(tipoColuna(r, "usr_x").left(12), "numeric(9,2)") << r;
  EXPECT_EQ(tipoColuna("pessoas", "usr_ruim"), "");
  EXPECT_EQ(texto("select count(*) from information_schema.columns where column_name = 'usr_y' and "
                  "table_schema = current_schema()"),
            "0");
}

TEST_F(ViewsCamposAdicionais, TeamsShowActiveMembersWithEveryManagerAboveThem) {
  ASSERT_FALSE(HasFatalFailure());
  for (const char* t : {"pessoas", "gpe_equipes", "gpe_equipes_gestores", "gpe_equipes_pessoas"}) soChaves(t);
  c().Execute(R"(
insert into pessoas (id, codigo, nome, tipopessoa, inativo) values
  (1, '1', 'Gestora', 'F', '0'), (2, '2', 'Ana', 'F', '0'), (3, '3', 'Inativo', 'F', '1'),
  (4, '4', 'Candidato', 'C', '0'), (5, '5', 'Bruno', 'F', '0'), (6, '6', 'Chefe', 'F', '0');
insert into gpe_equipes (id, codigo, nome) values (10, '01', 'Raiz'), (11, '0101', 'Filha'), (12, '02', 'Outra');
insert into gpe_equipes_gestores (idpessoa, idequipe, gestorsubniveis, ordem) values
  (1, 10, '1', 1), (6, 11, '0', 1);
insert into gpe_equipes_pessoas (idpessoa, idequipe) values (2, 10), (3, 10), (4, 10), (5, 11), (1, 12);)");
  // The root's manager manages the child team too; the child's own manager only it.
  EXPECT_EQ(
      texto("select string_agg(idpessoa || ':' || coalesce(idgestor::text, '-') || '@' || codequipepessoa, "
            "',' order by idpessoa, idgestor) from equipes_v"),
      "1:-@02,2:1@01,5:1@0101,5:6@0101");
  EXPECT_EQ(texto("select string_agg(distinct nome, ',') from equipes_v"), "Ana,Bruno,Gestora");
}

TEST_F(ViewsCamposAdicionais, HourBankStatementShowsPaymentsOnTheirDayAndPaidHoursOnceADay) {
  ASSERT_FALSE(HasFatalFailure());
  for (const char* t : {"pessoas", "pt_bancoshoras", "pt_bh_movimentacoes", "pt_bh_compensacoes"})
    soChaves(t);
  c().Execute(R"(
insert into pt_bancoshoras (id) values (1);
insert into pessoas (id, codigo, nome, tipopessoa) values (7, '7', 'Ana', 'F'), (8, '8', 'Bia', 'F');
insert into pt_bh_movimentacoes (id, idpessoa, idbancohoras, databanco, datavalidade, tipomovimentacao, tipodia,
  inclusaomanual, qtdhoras, qtdhorasreais, qtdhorassaida, qtdhoraspagas, coeficiente, coeficientesaida,
  datapagamento) values
  (1, 7, 1, '2024-03-01', '2024-09-01', 'C', 'N', '0', 2.5, 2.5, 0, 1, 1, 1, '2024-03-10'),
  (2, 8, 1, '2024-03-05', '2024-09-05', 'D', 'N', '0', -1.5, -1.5, 0, 0.5, 1, 1, null),
  (3, 8, 1, '2024-03-01', '2024-09-01', 'C', 'N', '0', 1, 1, 0, 0, 1, 1, null),
  (4, 8, 1, '2024-03-02', '2024-09-02', 'C', 'N', '0', 0.5, 0.5, 0, 0, 1, 1, null);
insert into pt_bh_compensacoes (idcompensando, idcompensado, qtdhoras) values (2, 3, 1), (2, 4, 0.5);)");

  // The paid movement: an open row on its day and a payment row on the payment date.
  EXPECT_EQ(
      texto("select string_agg(to_char(databanco, 'DD') || '/' || to_char(datafiltro, 'DD') || '/' || "
            "ispagamento || '/' || qtdhoras::int || '/' || qtdhoraspagasbh::int, ',' order by ispagamento) "
            "from extrato_bh_compensacoes_v where idpessoa = 7"),
      "01/01/0/150/0,10/01/1/0/60");
  EXPECT_EQ(
      texto(
          "select qtdsaldoatual::int from extrato_bh_compensacoes_v where idpessoa = 7 and ispagamento = 1"),
      "90");
  // Two compensations on one day: two rows, the paid hours only on the first.
  EXPECT_EQ(
      texto("select string_agg(to_char(datacompensando, 'DD') || ':' || qtdhorascompensando::int || ':' || "
            "isregistropai || ':' || qtdhoraspagasbhref::int, ',' order by datacompensando) "
            "from extrato_bh_compensacoes_v where idpessoa = 8 and databanco = '2024-03-05'"),
      "01:60:1:30,02:30:0:0");
  EXPECT_EQ(texto("select string_agg(id || ':' || qtdcompensacoes::int, ',' order by id) "
                  "from extrato_bh_compensacoes_ev_v where idpessoa = 8"),
            "2:90,3:60,4:30");
  EXPECT_EQ(texto("select count(*) || '/' || min(idbancohoras) from extrato_multi_v where idpessoa = 7"),
            "2/1");
}

}  // namespace
}  // namespace kelpo::core
