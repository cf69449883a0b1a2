#include "core/base/CodigosSistema.h"
#include "core/base/Ganchos.h"
#include "core/dictionary/TabelaDdl.h"
#include "core/history/uTabelasHistoricas.h"
#include "core/schema/EstruturaTorvik.h"
#include "core/schema/RegistroObjetosBanco.h"
#include "core/schema/TriggersESocialProtocolo.h"
#include "core/schema/TriggersGerais.h"
#include "core/schema/TriggersPessoas.h"
#include "core/schema/modules/EstruturaModulos.h"
#include "core/schema/payroll/EstruturaFolha.h"
#include "fixtures/TestDatabase.h"
#include "platform/db/DatabaseError.h"

#include <gtest/gtest.h>

#include <QSet>

namespace kelpo::core {
namespace {

class EstruturaTorvikTest : public ::testing::Test {
 protected:
  void SetUp() override { ganchos().remover<TExtensoesEstrutura>(); }
  void TearDown() override { ganchos().remover<TExtensoesEstrutura>(); }
};

TEST_F(EstruturaTorvikTest, GeneralModuleRegistersItsTablesWithTheDeclaredCounts) {
  TEstruturaTorvik estrutura;
  TDatabase& db = estrutura.Estrutura();
  ASSERT_FALSE(db.tabelasModulos().empty());
  const TTabelasModulos& geral = db.tabelasModulos().front();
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
  // A copy for each register of the catalogue that is declared, none for
  // the others.
  for (const TTabelaHistorica& h : dbHistorico().tabelas) {
    SCOPED_TRACE(h.tabelaHistorica.toStdString());
    EXPECT_EQ(db.getTabela(h.tabelaHistorica) != nullptr, db.getTabela(h.tabelaOriginal) != nullptr);
  }
  EXPECT_NE(db.getTabela("hist_cargos"), nullptr);
  EXPECT_EQ(db.getTabela("hist_fp_eventos"), nullptr);
}

TEST_F(EstruturaTorvikTest, TriggersAreDeclaredOnceEveryTableOfTheRunIs) {
  // What the trigger steps declare on the finished dictionary is what the
  // run itself must declare, the module tables included.
  ganchos().instalar(TExtensoesEstrutura{
      .montarEstruturaFolha = montarEstruturaFolha,
      .montarEstruturaMedicina = montarEstruturaMedicina,
      .montarEstruturaBeneficio = montarEstruturaBeneficio,
      .montarEstruturaCargoSalario = montarEstruturaCargoSalario,
      .montarEstruturaPontoEletronico = montarEstruturaPontoEletronico,
      .montarEstruturaGestaoPessoas = montarEstruturaGestaoPessoas,
      .montarEstruturaSelecao = montarEstruturaSelecao,
      .montarEstruturaTreinamento = montarEstruturaTreinamento,
      .montarEstruturaSagres = montarEstruturaSagres,
      .montarEstruturaBrenn = montarEstruturaBrenn,
  });
  TEstruturaTorvik semTriggers;
  semTriggers.montarCamposExtras();
  TDatabase& referencia = semTriggers.Estrutura();
  ASSERT_TRUE(referencia.getTriggers().empty());
  montarTriggers(referencia);
  montarTriggersPessoas(referencia);
  MontarTriggersESocial(referencia);
  QStringList esperados;
  for (const TTrigger* t : referencia.getTriggers()) esperados << t->getNomeTrigger().toLower();

  ganchos().remover<TExtensoesEstrutura>();
  registrarObjetosBanco();
  TEstruturaTorvik estrutura;
  EXPECT_TRUE(estrutura.Estrutura().getTriggers().empty());  // the run has not ended yet
  estrutura.montarCamposExtras();
  QStringList declarados;
  for (const TTrigger* t : estrutura.Estrutura().getTriggers()) declarados << t->getNomeTrigger().toLower();
  esperados.sort();
  declarados.sort();
  EXPECT_EQ(declarados.join(' ').toStdString(), esperados.join(' ').toStdString());
  for (const char* nome : {"tr_pessoas_estab_ensino", "tr_pessoas_escolaridade", "tr_pessoas_paises"})
    EXPECT_TRUE(declarados.contains(nome)) << nome;
}

TEST_F(EstruturaTorvikTest, PasswordsAndTokensAreFlaggedSecretInTheirCopiesToo) {
  registrarObjetosBanco();  // with the module tables
  TEstruturaTorvik estrutura;
  TDatabase& db = estrutura.Estrutura();
  const char* const segredos[][2] = {{"usuarios", "senha"},
                                     {"usuarios", "usuIntSenha"},
                                     {"pessoas", "portal_senha"},
                                     {"configuracoes", "SMTP_senha"},
                                     {"configuracoes", "token_system"},
                                     {"hierarquias", "cert_senha"},
                                     {"hist_pessoas", "portal_senha"},
                                     {"candidatos", "portal_senha"},
                                     {"carga_candidatos", "portal_senha"},
                                     {"ben_parametros_gerais", "pluxee_token"}};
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
  ganchos().instalar(e);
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
