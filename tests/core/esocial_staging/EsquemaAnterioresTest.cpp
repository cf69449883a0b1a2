// The earlier layouts' staging tables, the layout-version tables and the
// staging triggers in a database built by a first start of the whole
// dictionary.
#include "core/base/ApiUtil.h"
#include "core/base/Ganchos.h"
#include "core/esocial_staging/EstruturaESocial.h"
#include "core/esocial_staging/VersaoESocial.h"
#include "core/schema/EstruturaTorvik.h"
#include "core/schema/RegistroObjetosBanco.h"
#include "core/sync/PrimeiroInicio.h"
#include "core/sync/TDBPostgresAnalyser.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"
#include "platform/db/DatabaseError.h"

#include <gtest/gtest.h>

namespace kelpo::core::esocial {
namespace {

using test::queryText;

// Trigger code that does nothing: enough to see what is installed where.
std::unique_ptr<TTrigger> gatilhoVazio(const QString& nome, const QString& tabela, TEvento evento) {
  auto t = std::make_unique<TTrigger>(nome, tabela, evento, acInsert | acUpdate | acDelete);
  t->addSQL(QStringLiteral("begin return null; end;"));
  return t;
}

class EsquemaAnteriores : public ::testing::Test {
 protected:
  void SetUp() override {
    ganchos().instalar(TGeradorTriggersESocial{
        .principal =
            [](const TTriggerESocial& e) {
              return gatilhoVazio(e.GetNomeTrigger(), e.tabelaOrigem(), evAfter);
            },
        .controleStatus =
            [](const TTriggerESocial& e) {
              return gatilhoVazio(e.GetNomeTriggerControleStatus(), e.tabelaOrigem(), evAfter);
            }});
    registrarObjetosBanco();
    registrarEstruturaESocial();
    estrutura_ = std::make_unique<TEstruturaTorvik>();
    estrutura_->montarCamposExtras();
    analisador_ = std::make_unique<TDBPostgresAnalyser>(c(), &estrutura_->Estrutura());
    ASSERT_TRUE(verificarPrimeiroInicio(*analisador_));
    ASSERT_FALSE(analisador_->isErrorAnalyse()) << analisador_->getErrorMessage();
  }
  db::Connection& c() { return banco_.connection(); }
  QString texto(const char* sql) { return queryText(c(), QString::fromUtf8(sql)); }
  // The staging triggers installed, each with its table.
  QString triggersESocial() {
    return texto(
        "select coalesce(string_agg(t.tgname || ' on ' || c.relname, ', ' order by t.tgname), '') "
        "from pg_trigger t join pg_class c on c.oid = t.tgrelid "
        "where c.relnamespace = current_schema()::regnamespace and not t.tgisinternal "
        "and t.tgname ~ '^tr_.*0(20401|20402|20500)_(ariud|briu)$'");
  }

  test::ScratchDatabase banco_;
  std::unique_ptr<TEstruturaTorvik> estrutura_;
  std::unique_ptr<TDBPostgresAnalyser> analisador_;
};

TEST_F(EsquemaAnteriores, StagingTablesKeepTheirCascadesDefaultsAndNames) {
  // Five levels under an S-2299 master of the first 2.4 layout.
  c().Execute("insert into S2299_0_V_2_4_01 (kelpo_tabela, kelpo_chave, dmDev_KELPO_1) values ('t', '1', 1)");
  for (const char* sql :
       {"insert into S2299_1_0_V_2_4_01 (kelpo_tabela, dmDev, ideADC_KELPO_1) values ('t', 1, 2)",
        "insert into S2299_1_2_0_V_2_4_01 (kelpo_tabela, ideADC, idePeriodo_KELPO_1) values "
        "('t', 2, 3)",
        "insert into S2299_1_2_1_0_V_2_4_01 (kelpo_tabela, idePeriodo, ideEstabLot_KELPO_1) "
        "values ('t', 3, 4)",
        "insert into S2299_1_2_1_1_0_V_2_4_01 (kelpo_tabela, ideEstabLot, detVerbas_KELPO_1) "
        "values ('t', 4, 5)",
        "insert into S2299_1_2_1_1_1_0_V_2_4_01 (kelpo_tabela, detVerbas) values ('t', 5)"})
    c().Execute(QString::fromLatin1(sql));
  c().Execute("delete from S2299_0_V_2_4_01");
  EXPECT_EQ(texto("select (select count(*) from S2299_1_0_V_2_4_01) + (select count(*) from "
                  "S2299_1_2_1_1_1_0_V_2_4_01)"),
            "0");

  c().Execute("insert into S2400_0_V_S_1_0_00 (kelpo_chave) values ('1')");
  EXPECT_EQ(texto("select procEmi || ',' || verProc || ',' || kelpo_tabela from S2400_0_V_S_1_0_00"),
            "1," + getApplicationVersion({}, false) + ",beneficiarios");

  // Audit triggers by their declared names; none on the tables that switch it off.
  EXPECT_EQ(texto("select string_agg(c.relname, ',' order by c.relname) from pg_trigger t join pg_class c "
                  "on c.oid = t.tgrelid where t.tgname in ('tr_s1200_3_1_1_0_v_t1_briud', "
                  "'tr_esocial_vers_tabe_briud', 'tr_s2299_1_1_1_0_v_t74_briud')"),
            "esocial_versao_tabelas,s1200_3_1_1_0_v_2_4_01,s2299_1_1_1_0_v_2_4_02");
  EXPECT_EQ(
      texto("select count(*) from pg_trigger where tgrelid in ('s2418_0_v_s_1_0_00'::regclass, "
            "'esocial_validadeeventos'::regclass, 's1202_v_s_1_0_00'::regclass) and tgname like '%briud'"),
      "0");
  EXPECT_EQ(texto("select count(*) from pg_index where indrelid = 's2418_0_v_s_1_0_00'::regclass and not "
                  "indisprimary"),
            "1");
  EXPECT_EQ(texto("select string_agg(relname, ',' order by relname) from pg_class where relnamespace = "
                  "current_schema()::regnamespace and relname in ('sq_s1200_3_21111_0_v_2_4_01', "
                  "'sq_s1202_itperant_v_s_1_3_00', 'sq_s1207_v_s_1_0_00')"),
            "sq_s1200_3_21111_0_v_2_4_01,sq_s1202_itperant_v_s_1_3_00,sq_s1207_v_s_1_0_00");
  EXPECT_EQ(texto("select to_regclass('s1005_0_v_2_4_01') is null"), "True");
  // The protocol triggers waited for the version tables; now they are there.
  EXPECT_EQ(texto("select count(*) from pg_trigger where tgname in ('tr_esocial_protocolo_aru', "
                  "'tr_esocial_protocolo_asu')"),
            "2");
}

TEST_F(EsquemaAnteriores, VersionTablesCascadeRefuseRepeatsAndFillTheirDefaults) {
  c().Execute("insert into eSocial_versao (id, versao, ativo) values (1, '02.04.02', 1)");
  c().Execute(
      "insert into eSocial_versao_tabelas (id_eSocial_versao, NomeTabela) values (1, 'S2205_0_V_2_4_02')");
  // Two rows of one version without an event are one too many, as the index reads them.
  EXPECT_THROW(c().Execute("insert into eSocial_versao_tabelas (id_eSocial_versao, NomeTabela) values (1, "
                           "'S2230_0_V_2_4_02')"),
               db::EDatabaseError);
  EXPECT_THROW(c().Execute("insert into eSocial_versao (id, versao) values (2, '02.04.02')"),
               db::EDatabaseError);
  c().Execute("delete from eSocial_versao");
  EXPECT_EQ(texto("select count(*) from eSocial_versao_tabelas"), "0");

  c().Execute(
      "insert into esocial_validadeeventos (chave_kelpo, tabela_kelpo, codhierarquia, inivalidade) "
      "values ('1', 'hierarquias', '01', '2024-01')");
  EXPECT_EQ(texto("select excluiresocial || ',' || esocial_status from esocial_validadeeventos"), "0,0");
  EXPECT_THROW(c().Execute("insert into esocial_validadeeventos (chave_kelpo, tabela_kelpo, codhierarquia, "
                           "inivalidade) values ('1', 'hierarquias', '01', '2024-01')"),
               db::EDatabaseError);
}

TEST_F(EsquemaAnteriores, AVersionIsActiveByItsFlagOrByAStagingTableItSharesWithAnActiveOne) {
  c().Execute(
      "insert into eSocial_versao (id, versao, ativo) values (1, '02.04.02', 0), (2, '02.05.00', 1), "
      "(3, 'S.01.00.00', 0)");
  c().Execute(
      "insert into eSocial_versao_tabelas (id_eSocial_versao, NomeTabela, NomeEvento) values "
      "(1, 'S2205_0_V_2_4_02', 'S-2205'), (1, 'S1000_0_V_2_5_00', 'S-1000'), "
      "(2, 'S1000_0_V_2_5_00', 'S-1000'), (3, 'S2200_0_V_S_1_0_00', 'S-2200')");
  const std::pair<const char*, bool> versoes[] = {{"02_04_02", true},    {"02.04.02", true},
                                                  {" 02.05.00 ", true},  {"S_01_00_00", false},
                                                  {"s.01.00.00", false}, {"09.09.09", false}};
  for (const auto& [v, ativa] : versoes) EXPECT_EQ(versaoAtiva(c(), QString::fromLatin1(v)), ativa) << v;
  const std::pair<const char*, bool> tabelas[] = {{"s2205_0_v_2_4_02", true},
                                                  {"S1000_0_V_2_5_00", true},
                                                  {"S2200_0_V_S_1_0_00", false},
                                                  {"S2230_0_V_2_4_02", false}};
  for (const auto& [t, ativa] : tabelas)
    EXPECT_EQ(tabelaDeVersaoAtiva(c(), QString::fromLatin1(t)), ativa) << t;
}

TEST_F(EsquemaAnteriores, StagingTriggersFollowTheActiveVersionsOnTheirSourceTables) {
  EXPECT_EQ(triggersESocial(), "");

  c().Execute("insert into eSocial_versao (id, versao, ativo) values (1, '02.04.02', 1)");
  c().Execute(
      "insert into eSocial_versao_tabelas (id_eSocial_versao, NomeTabela, NomeEvento) values "
      "(1, 'S2205_0_V_2_4_02', 'S-2205')");
  analisador_->analyse(false, false);
  ASSERT_FALSE(analisador_->isErrorAnalyse()) << analisador_->getErrorMessage();
  EXPECT_EQ(triggersESocial(),
            "tr_pes_cadastro_al020402_ariud on pessoas_cadastro_alt_vinc, tr_pes_cadastro_al020402_briu on "
            "pessoas_cadastro_alt_vinc, tr_pess_dep_alt020402_ariud on pessoas_dependentes_alt");

  c().Execute("update eSocial_versao set ativo = 0");
  analisador_->analyse(false, false);
  ASSERT_FALSE(analisador_->isErrorAnalyse()) << analisador_->getErrorMessage();
  EXPECT_EQ(triggersESocial(), "");
  EXPECT_EQ(texto("select count(*) from pg_proc where proname like 'tr_pes%020402%'"), "0");
  const QStringList depois = analisador_->Ocorrencias().filter(QStringLiteral("removida"));
  EXPECT_EQ(
      depois.join(" | "),
      "Trigger tr_pes_cadastro_al020402_ARIUD removida. | Trigger tr_pes_cadastro_al020402_BRIU removida. | "
      "Trigger tr_pess_dep_alt020402_ARIUD removida.");

  // Nothing left to remove: nothing reported.
  analisador_->analyse(false, false);
  EXPECT_TRUE(analisador_->Ocorrencias().filter(QStringLiteral("removida")).isEmpty());
}

}  // namespace
}  // namespace kelpo::core::esocial
