#include "core/dictionary/TabelaDdl.h"
#include "core/schema/CodigosSistema.h"
#include "core/schema/EstruturaTorvik.h"
#include "fixtures/TestDatabase.h"
#include "platform/db/DatabaseError.h"

#include <gtest/gtest.h>

#include <QSet>

namespace kelpo::core {
namespace {

// The historical catalogue as the payroll history declares it, by register
// and copy name.
std::vector<TEntradaHistorica> catalogo() {
  const char* const pares[][2] = {
      {"cargos", "hist_cargos"},
      {"cargos_riscos", "hist_cargos_riscos"},
      {"cargo_habilidades", "hist_cargo_habilidades"},
      {"cargo_idiomas", "hist_cargo_idiomas"},
      {"cargo_competencias", "hist_cargo_competencias"},
      {"cargos_departamentos", "hist_cargos_departamentos"},
      {"funcoes", "hist_funcoes"},
      {"funcoes_riscos", "hist_funcoes_riscos"},
      {"funcao_habilidades", "hist_funcao_habilidades"},
      {"funcao_idiomas", "hist_funcao_idiomas"},
      {"funcao_competencias", "hist_funcao_competencias"},
      {"departamentos", "hist_departamentos"},
      {"cs_salarios_steps", "hist_cs_salarios_steps"},
      {"cs_tabela_salarios", "hist_cs_tabela_salarios"},
      {"hierarquias", "hist_hierarquias"},
      {"pessoas", "hist_pessoas"},
      {"fp_eventos", "hist_fp_eventos"},
      {"sindicatos", "hist_sindicatos"},
      {"niveis_alcadas", "hist_niveis_alcadas"},
      {"formulas", "hist_formulas"},
      {"hierarquias_rpps", "hist_hierarquias_rpps"},
      {"estabelecimentos", "hist_estabelecimentos"},
      {"lotacoes_tributarias", "hist_lotacoes_tributarias"},
  };
  std::vector<TEntradaHistorica> out;
  for (const auto& p : pares) out.push_back({QString::fromUtf8(p[0]), QString::fromUtf8(p[1])});
  return out;
}

class EstruturaTorvikTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TExtensoesEstrutura e;
    e.tabelasHistoricas = catalogo;
    setExtensoesEstrutura(e);
  }
  void TearDown() override { setExtensoesEstrutura({}); }
};

TEST_F(EstruturaTorvikTest, GeneralModuleRegistersItsTablesWithTheDeclaredCounts) {
  TEstruturaTorvik estrutura;
  TDatabase& db = estrutura.Estrutura();
  ASSERT_FALSE(tabelasModulos().empty());
  const TTabelasModulos& geral = tabelasModulos().front();
  EXPECT_EQ(geral.NomeModulo, MODULO_GERAL);

  // The registers of the general module run from the holidays to the last
  // questionnaire table; the general tables and sindicatos come before them.
  const int inicio = geral.tabelas.indexOf(QStringLiteral("tabela_feriados"));
  const int fim = geral.tabelas.indexOf(QStringLiteral("quest_perguntasidiomas"));
  ASSERT_GE(inicio, 0);
  ASSERT_GT(fim, inicio);
  int tabelas = 0, colunas = 0, fks = 0, pks = 0, indices = 0;
  const QSet<QString> copiasEscala{QStringLiteral("pt_pessoas_escalas_inc"),
                                   QStringLiteral("pt_pessoas_escalas_alt")};
  for (int i = inicio; i <= fim; ++i) {
    const TTabela* t = db.getTabela(geral.tabelas[i]);
    ASSERT_NE(t, nullptr) << geral.tabelas[i].toStdString();
    if (t->getNome() == QLatin1String("pessoas") ||
        t->getNome().startsWith(QLatin1String("pessoas_proc_adm")) ||
        t->getNome() == QLatin1String("beneficiarios") || t->getNome() == QLatin1String("info_beneficios"))
      continue;  // the person builder's own tables
    ++tabelas;
    if (!copiasEscala.contains(t->getNome())) colunas += int(t->getCampos().size());
    fks += int(t->getForeignKeys().size());
    indices += int(t->getIndexes().size());
    const bool chaveDoAuto = t->hasIncrementalField() && t->getPrimaryKey().size() == 1 &&
                             t->getPrimaryKey().front() == t->getIncrementalField();
    if (!t->getPrimaryKey().empty() && !chaveDoAuto) ++pks;
  }
  // smt_estab_saude and smt_tabela_lesoes stay filed under the general module.
  EXPECT_EQ(tabelas, 92);
  EXPECT_EQ(colunas, 952);
  EXPECT_EQ(fks, 121);
  EXPECT_EQ(indices, 39);
  EXPECT_EQ(pks, 20);
  EXPECT_EQ(db.getTabela("pt_pessoas_escalas_inc")->getCampos().size(), 5u);

  // The column and key the establishments add to the person table.
  const TTabela* pessoas = db.getTabela("pessoas");
  EXPECT_NE(pessoas->getCampo("idEstabelecimento"), nullptr);
  EXPECT_EQ(pessoas->getForeignKeys().back().Referencia.Tabela, db.getTabela("estabelecimentos"));
}

TEST_F(EstruturaTorvikTest, LooksTablesUpIgnoringCaseAndKeepsForeignKeyTargetsFirst) {
  TEstruturaTorvik estrutura;
  TDatabase& db = estrutura.Estrutura();
  EXPECT_EQ(db.getTabela("TABELA_FERIADOS"), db.getTabela("tabela_feriados"));
  // Every foreign key names a table registered before its own, except the
  // processes, which reach the hierarchy declared after them, and the person
  // table, which the establishments complete.
  QSet<const TTabela*> vistas;
  for (const TTabela* t : db.getTabelas()) {
    for (const TForeignKey& fk : t->getForeignKeys()) {
      if (t->getNome() == QLatin1String("tabela_processos_judiciais") ||
          t->getNome() == QLatin1String("pessoas"))
        continue;
      EXPECT_TRUE(vistas.contains(fk.Referencia.Tabela) || fk.Referencia.Tabela == t)
          << t->getNome().toStdString() << " -> " << fk.Referencia.Tabela->getNome().toStdString();
    }
    vistas.insert(t);
  }
  const TTabela* processos = db.getTabela("tabela_processos_judiciais");
  ASSERT_EQ(processos->getForeignKeys().size(), 2u);
  EXPECT_EQ(processos->getForeignKeys()[1].Referencia.Tabela, db.getTabela("hierarquias"));
}

TEST_F(EstruturaTorvikTest, HistoricalCopiesAreKeyedByCompetenceProcessAndSourceKey) {
  TEstruturaTorvik estrutura;
  TDatabase& db = estrutura.Estrutura();
  const TTabela* hist = db.getTabela("hist_pessoas");
  ASSERT_NE(hist, nullptr);
  QStringList chave;
  for (TCampo* c : hist->getPrimaryKey()) chave << c->getNome();
  EXPECT_EQ(chave, (QStringList{"hist_ano", "hist_mes", "hist_processo", "ID"}));
  EXPECT_EQ(hist->getCampo("id")->getTipo(), tcInt);
  EXPECT_EQ(hist->getIncrementalField(), hist->getCampo("id"));
  EXPECT_FALSE(hist->logEnabled());
  // Created after the source, with a composite source key kept in key order.
  const auto& tabelas = db.getTabelas();
  auto pos = [&](const char* n) {
    return std::find(tabelas.begin(), tabelas.end(), db.getTabela(n)) - tabelas.begin();
  };
  EXPECT_GT(pos("hist_pessoas"), pos("pessoas"));
  EXPECT_GT(pos("hist_configuracoes"), pos("hist_lotacoes_tributarias"));
  chave.clear();
  for (TCampo* c : db.getTabela("hist_funcoes")->getPrimaryKey()) chave << c->getNome();
  EXPECT_EQ(chave, (QStringList{"hist_ano", "hist_mes", "hist_processo", "codigo"}));
  // A register that no step declared yields no copy.
  EXPECT_EQ(db.getTabela("hist_fp_eventos"), nullptr);
}

TEST_F(EstruturaTorvikTest, PasswordsAndTokensAreFlaggedSecretInTheirCopiesToo) {
  TEstruturaTorvik estrutura;
  TDatabase& db = estrutura.Estrutura();
  const char* const segredos[][2] = {
      {"usuarios", "senha"},           {"usuarios", "usuIntSenha"},       {"pessoas", "portal_senha"},
      {"configuracoes", "SMTP_senha"}, {"configuracoes", "token_system"}, {"hierarquias", "cert_senha"},
      {"hist_pessoas", "portal_senha"}};
  for (const auto& s : segredos) {
    SCOPED_TRACE(std::string(s[0]) + "." + s[1]);
    ASSERT_NE(db.getTabela(s[0]), nullptr);
    ASSERT_NE(db.getTabela(s[0])->getCampo(s[1]), nullptr);
    EXPECT_TRUE(db.getTabela(s[0])->getCampo(s[1])->isSegredo());
  }
  EXPECT_FALSE(db.getTabela("usuarios")->getCampo("usuario")->isSegredo());
  EXPECT_FALSE(db.getTabela("pessoas")->getCampo("portal_dataAltSenha")->isSegredo());
}

TEST_F(EstruturaTorvikTest, WebApiVariantDeclaresTheSameTablesWithoutTypes) {
  int tabelasDesktop = 0;
  {
    TEstruturaTorvik desktop;
    tabelasDesktop = int(desktop.Estrutura().getTabelas().size());
    EXPECT_EQ(desktop.Estrutura().getTypes().size(), 1u);
  }
  TEstruturaTorvik web(TVarianteEstrutura::Ulmec);
  EXPECT_EQ(int(web.Estrutura().getTabelas().size()), tabelasDesktop);
  EXPECT_TRUE(web.Estrutura().getTypes().empty());
  EXPECT_TRUE(web.Estrutura().getTriggers().empty());
  EXPECT_TRUE(web.Estrutura().getJobs().empty());
}

TEST_F(EstruturaTorvikTest, ModuleCodeColumnsHoldTheSystemCodes) {
  TEstruturaTorvik estrutura;
  TDatabase& db = estrutura.Estrutura();
  EXPECT_GE(db.getTabela("modulos")->getCampo("codigo")->getTamanho(), MODULO_GERAL.size());
  const TCampo* modo = db.getTabela("configuracoes")->getCampo("autenticacaoModo");
  EXPECT_EQ(modo->getDefault(), AUTENTICACAO_PROPRIA);
  EXPECT_GE(modo->getTamanho(), AUTENTICACAO_PROPRIA.size());
}

TEST_F(EstruturaTorvikTest, DerivedTablesFollowTheTablesTheyCopy) {
  TEstruturaTorvik estrutura;
  TDatabase& db = estrutura.Estrutura();
  const TTabela* pessoas = db.getTabela("pessoas");

  // Load tables exist only for declared sources and keep no audit log.
  const TTabela* carga = db.getTabela("carga_pessoas");
  ASSERT_NE(carga, nullptr);
  EXPECT_FALSE(carga->logEnabled());
  EXPECT_EQ(carga->getCampos().size(), pessoas->getCampos().size());
  EXPECT_EQ(carga->getPrimaryKey().front()->getNome(), "ID");
  EXPECT_EQ(db.getTabela("carga_ferias"), nullptr);
  EXPECT_EQ(db.getTabela("aval_categorias"), nullptr);
  const TTabela* movimentacoes = db.getTabela("carga_movimentacoes");
  ASSERT_NE(movimentacoes, nullptr);
  EXPECT_EQ(movimentacoes->getCampos().back()->getNome(), "tipoPessoa");

  // Auxiliary person tables: the person columns, then their group.
  const TTabela* vinc = db.getTabela("pessoas_cadastro_ini_vinc");
  ASSERT_NE(vinc, nullptr);
  EXPECT_EQ(vinc->getCampos().size(), pessoas->getCampos().size() + 44);
  EXPECT_EQ(vinc->getCampos()[pessoas->getCampos().size()]->getNome(), "paisNascto");
  EXPECT_EQ(vinc->getCampo("mesReajuste")->listPutProcedure(), "putMeses");
  EXPECT_EQ(db.getTabela("pessoas_cadastro_ini_sv")->getTriggerLog(), "pessoas_cad_ini_sv");
  const TTabela* dependentes = db.getTabela("pessoas_dependentes_inc");
  ASSERT_NE(dependentes, nullptr);
  EXPECT_EQ(dependentes->getCampos().size(), db.getTabela("pessoas_dependentes")->getCampos().size());
  EXPECT_EQ(dependentes->getTriggerLog(), "pessoas_dep_inc_v");

  // eSocial deletion copies carry the source's columns.
  const TTabela* exclusao = db.getTabela("esocial_protocolo_e");
  ASSERT_NE(exclusao, nullptr);
  EXPECT_EQ(exclusao->getCampos().size(), db.getTabela("esocial_protocolo")->getCampos().size());
  EXPECT_TRUE(exclusao->getDescricao().endsWith("(Exclusão)"));

  // Temporary tables wait for the custom fields.
  EXPECT_EQ(db.getTabela("contextos_kelpo"), nullptr);
  estrutura.montarCamposExtras();
  ASSERT_NE(db.getTabela("contextos_kelpo"), nullptr);
  EXPECT_TRUE(db.getTabela("contextos_kelpo")->getTabelaTemporaria());
  EXPECT_EQ(db.getTabela("fp_pag_movimentacoes_tmp"), nullptr);
}

TEST_F(EstruturaTorvikTest, ModuleStepsRunOncePerBuilder) {
  int chamadas = 0;
  TExtensoesEstrutura e;
  e.montarEstruturaMedicina = [&chamadas](TEstruturaTorvik& b) {
    ++chamadas;
    b.Estrutura().addModulo("SMT");
  };
  setExtensoesEstrutura(e);
  TEstruturaTorvik estrutura;
  EXPECT_EQ(chamadas, 1);
  estrutura.montarEstruturaMedicina();
  EXPECT_EQ(chamadas, 1);
  EXPECT_TRUE(estrutura.estruturasMontadas().estruturaMedicina);
}

TEST(TEstruturaAbstract, PutFieldNullSparesOnlyTcAutoInt) {
  TTabela t("t", "d");
  t.addCampo(std::make_unique<TCampo>("a", "a", tcAutoLongInt, tcNotNull));
  t.addCampo(std::make_unique<TCampo>("b", "b", tcVarchar, 3, tcNotNull));
  TEstruturaAbstract::putFieldNull(t);
  EXPECT_TRUE(t.getCampo("a")->isNull());
  EXPECT_TRUE(t.getCampo("b")->isNull());
  TTabela u("u", "d");
  u.addCampo(std::make_unique<TCampo>("id", "id", tcAutoInt, tcNotNull));
  TEstruturaAbstract::putFieldNull(u);
  EXPECT_FALSE(u.getCampo("id")->isNull());
}

TEST_F(EstruturaTorvikTest, WholeSchemaTableDdlRunsOnPostgres) {
  TEstruturaTorvik estrutura;
  estrutura.montarCamposExtras();
  test::ScratchSchema schema;
  db::Connection& c = schema.connection();
  QString passo;
  try {
    for (const TTabela* t : estrutura.Estrutura().getTabelas())
      for (const QString& sql : createTableSql(*t)) c.Execute(passo = sql);
    for (const TTabela* t : estrutura.Estrutura().getTabelas()) {
      for (const QString& sql : foreignKeySql(*t)) c.Execute(passo = sql);
      for (const QString& sql : indexSql(*t)) c.Execute(passo = sql);
    }
  } catch (const std::exception& e) {
    FAIL() << e.what() << "\n" << passo.toStdString();
  }
  const auto r =
      c.Query(QStringLiteral("select count(*) from information_schema.tables where table_schema = :s"),
              {{"s", schema.name()}});
  EXPECT_EQ(r.rows.at(0).at(0).toInt64(), int64_t(estrutura.Estrutura().getTabelas().size()));
}

}  // namespace
}  // namespace kelpo::core
