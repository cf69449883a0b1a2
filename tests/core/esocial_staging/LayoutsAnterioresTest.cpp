// The staging tables of the 2.4 layouts, the S-1202 and S-1207 tables of the
// S-1.x layouts and the layout-version tables, as declared. No database.
#include "core/base/ApiUtil.h"
#include "core/dictionary/DictionaryError.h"
#include "core/esocial_staging/EstruturaESocial.h"
#include "core/esocial_staging/TriggerESocial.h"
#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>
#include <ostream>

namespace kelpo::core::esocial {
namespace {

struct Figuras {
  int tabelas = 0, colunas = 0, fks = 0;
  bool operator==(const Figuras&) const = default;
};
void PrintTo(const Figuras& f, std::ostream* os) {
  *os << f.tabelas << " / " << f.colunas << " / " << f.fks;
}

// Tables, columns (control columns included) and foreign keys of the tables
// whose names end with `fim` and start with one of `inicios`.
Figuras figuras(const TDatabase& db, const QString& fim, const QStringList& inicios) {
  Figuras f;
  for (TTabela* t : db.getTabelas()) {
    const QString n = t->getNome();
    if (!n.endsWith(fim)) continue;
    if (std::none_of(inicios.begin(), inicios.end(), [&](const QString& i) { return n.startsWith(i); }))
      continue;
    ++f.tabelas;
    f.colunas += int(t->getCampos().size());
    f.fks += int(t->getForeignKeys().size());
  }
  return f;
}

class LayoutsAnteriores : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    db_ = new TDatabase;
    TEstrutura_eSocial(*db_).montarEstruturaESocial();
  }
  static void TearDownTestSuite() {
    delete db_;
    db_ = nullptr;
  }
  static TTabela* tabela(const char* nome) {
    TTabela* t = db_->getTabela(QString::fromLatin1(nome));
    EXPECT_NE(t, nullptr) << nome;
    return t;
  }
  static TDatabase* db_;
};
TDatabase* LayoutsAnteriores::db_ = nullptr;

TEST_F(LayoutsAnteriores, EachLayoutHasTheTablesColumnsAndKeysItsListingsGive) {
  const QStringList todas{QStringLiteral("s")};
  EXPECT_EQ(figuras(*db_, "_v_2_4_01", todas), (Figuras{99, 1985, 76}));
  EXPECT_EQ(figuras(*db_, "_v_2_4_02", todas), (Figuras{105, 2122, 81}));
  const QStringList s1x{"s1202_", "s1207_", "s24"};
  EXPECT_EQ(figuras(*db_, "_v_s_1_0_00", s1x), (Figuras{24, 429, 16}));
  EXPECT_EQ(figuras(*db_, "_v_s_1_1_00", s1x), (Figuras{18, 217, 16}));
  EXPECT_EQ(figuras(*db_, "_v_s_1_2_00", s1x), (Figuras{18, 217, 16}));
  EXPECT_EQ(figuras(*db_, "_v_s_1_3_00", s1x), (Figuras{18, 227, 16}));
}

TEST_F(LayoutsAnteriores, ChecksLogTriggersIndexesAndSequencesKeepTheListedNames) {
  struct Caso {
    const char* tabela;
    const char* coluna;
    const char* check;
    const char* put;
  };
  const Caso checks[] = {
      {"S1000_0_V_2_4_01", "tpAmb", "chk_S1000_0_V_2_4_01_N_5", "put_eSocial_tipo_ambiente"},
      {"S1200_3_1_1_0_V_2_4_01", "indSimples", "chk_S1200_3_1_1_0_V_2_4_N_721",
       "put_eSocial_indicador_contribuicao_substituida"},
      // Same tag under inclusion and change, each with its own routine.
      {"S1000_0_V_2_4_01", "indConstr_KELPO_1", "chk_S1000_0_V_2_4_01_N_21",
       "put_eSocial_indicativo_construtora"},
      {"S1000_0_V_2_4_01", "indConstr", "chk_S1000_0_V_2_4_01_N_71", "put_eSocial_sim_nao_numerico"},
      // The later layout renumbers by its own count; long names keep their cut.
      {"S1210_0_V_2_4_02", "indRetif", "chk_S1210_0_V_2_4_02_N_871", "put_eSocial_retificação"},
      {"S1210_1_1_0_V_2_4_02", "indPgtoTt", "chk_S1210_1_1_0_V_2_4_0_N_913", "put_eSocial_sim_nao"},
      {"S2205_0_V_2_4_02", "grauInstr", "chk_S2205_0_V_2_4_02_N_1409", "put_eSocial_grau_instrucao"},
      {"S2205_0_V_2_4_02", "uf_KELPO_1", "chk_S2205_0_V_2_4_02_N_1414", "put_eSocial_UF"},
      {"S2205_0_V_2_4_02", "ufCtps", "chk_S2205_0_V_2_4_02_N_1423", "put_eSocial_UF"},
      {"S2200_0_V_2_4_02", "trabAposent", "chk_S2200_0_V_2_4_02_N_1276", "put_eSocial_sim_nao"},
      {"S1200_3_0_V_2_4_02", "natAtividade", "chk_S1200_3_0_V_2_4_02_N_717",
       "put_eSocial_natureza_atividade"},
      {"S1000_0_V_2_4_02", "nmRazao_KELPO_1", "", ""},
  };
  for (const Caso& c : checks) {
    TTabela* t = tabela(c.tabela);
    ASSERT_NE(t, nullptr);
    TCampo* campo = t->getCampo(QString::fromLatin1(c.coluna));
    ASSERT_NE(campo, nullptr) << c.tabela << "." << c.coluna;
    EXPECT_EQ(campo->getNameCheck(), c.check) << c.tabela << "." << c.coluna;
    EXPECT_EQ(campo->listPutProcedure(), c.put) << c.tabela << "." << c.coluna;
  }

  const std::pair<const char*, const char*> logs[] = {
      {"S1200_3_1_1_0_V_2_4_01", "S1200_3_1_1_0_V_T1"},   {"S2299_1_1_1_0_V_2_4_01", "S2299_1_1_1_0_V_T30"},
      {"S1080_0_V_2_4_01", "S1080_0_V_2_4_01"},           {"S1210_1_1_1_1_0_V_2_4_02", "S1210_1_1_1_1_0_T61"},
      {"S1200_3_1_1_0_V_2_4_02", "S1200_3_1_1_0V2402T1"},
  };
  for (const auto& [t, log] : logs) EXPECT_EQ(tabela(t)->getTriggerLog(), log) << t;

  const auto indices = [&](const char* t) {
    QStringList l;
    for (const TIndex& i : tabela(t)->getIndexes())
      l << (i.nome.isEmpty() ? QStringLiteral("unique(") + i.Campos.join(',') + ')' : i.nome);
    return l.join(' ');
  };
  EXPECT_EQ(indices("S1200_3_1_1_2_1_0_V_2_4_01"), "S1200_3_1_1_2_1_0V2_401I1");
  // No repeating group: the date index alone.
  EXPECT_EQ(indices("S1080_0_V_2_4_01"), "S1080_0_V_2_4_01_I1");
  EXPECT_EQ(indices("S1000_0_V_2_4_01"),
            "unique(softwareHouse_KELPO_1) unique(softwareHouse_KELPO_2) S1000_0_V_2_4_01_I1");

  EXPECT_EQ(indices("S1210_1_1_1_1_0_V_2_4_02"), "S1210_1_1_1_1_0V2_4_02I1");
  EXPECT_EQ(tabela("S1200_3_2_1_1_1_1_0_V_2_4_01")->getCustomSequenceName(), "S1200_3_21111_0_V_2_4_01");
  EXPECT_EQ(tabela("S1200_3_2_1_1_1_2_0_V_2_4_02")->getCustomSequenceName(), "S1200_3_21112_0_V_2_4_02");
}

TEST_F(LayoutsAnteriores, ControlColumnsFollowTheKindOfTable) {
  const auto controle = [&](const char* t) {
    QStringList l;
    for (TCampo* c : tabela(t)->getCampos())
      if (c->getNome().startsWith(QLatin1String("KELPO_")))
        l << c->getNome() + (c->getNome() == QLatin1String("KELPO_CHAVE") && c->getNulo() == tcNotNull
                                 ? QStringLiteral("!")
                                 : QString());
    return l.join(' ');
  };
  const QString mestre = "KELPO_ID KELPO_DATA_INCLUSAO KELPO_TABELA KELPO_CHAVE! KELPO_CODIGO_RETORNO";
  const QString detalhe = "KELPO_ID KELPO_DATA_INCLUSAO KELPO_TABELA";
  const QString comChave = "KELPO_ID KELPO_DATA_INCLUSAO KELPO_TABELA KELPO_CHAVE";
  const std::pair<const char*, QString> casos[] = {
      {"S1000_0_V_2_4_01", mestre},     {"S1000_1_0_V_2_4_01", detalhe}, {"S1020_1_0_V_2_4_01", comChave},
      {"S1070_2_0_V_2_4_01", comChave}, {"S1010_1_0_V_2_4_01", detalhe}, {"S2299_1_1_1_0_V_2_4_01", detalhe},
  };
  for (const auto& [t, esperado] : casos) EXPECT_EQ(controle(t), esperado) << t;

  // A detail's key column: bare tag, no parent, the table's description.
  TTabela* soft = tabela("S1000_1_0_V_2_4_01");
  TCampo* chave = soft->getCampo("softwareHouse");
  EXPECT_EQ(chave->getTipo(), tcInt);
  EXPECT_EQ(chave->getNameCampoPai(), "");
  EXPECT_EQ(chave->getDescricao(), soft->getDescricao());
  EXPECT_EQ(soft->getCampo("cnpjSoftHouse")->getNameCampoPai(), "softwareHouse");
}

TEST_F(LayoutsAnteriores, TheLaterLayoutChangesOnlyWhatItsDifferencesSay) {
  const auto tamanho = [&](const char* t, const char* c) { return tabela(t)->getCampo(c)->getTamanho(); };
  EXPECT_EQ(tamanho("S1000_0_V_2_4_01", "nmRazao_KELPO_1"), 100);
  EXPECT_EQ(tamanho("S1000_0_V_2_4_02", "nmRazao_KELPO_1"), 115);
  EXPECT_EQ(tamanho("S1005_0_V_2_4_02", "nrProcJud"), 21);
  EXPECT_EQ(tabela("S1280_0_V_2_4_02")->getCampo("fatorMes")->getPrecisao(), 2);
  EXPECT_EQ(tabela("S1280_0_V_2_4_01")->getCampo("fatorMes")->getPrecisao(), 4);

  // Columns in order around an insertion and after a removal.
  const auto ordem = [&](const char* t, const char* de, int n) {
    QStringList l;
    const auto& cs = tabela(t)->getCampos();
    for (std::size_t i = 0; i < cs.size(); ++i)
      if (cs[i]->getNome() == QLatin1String(de))
        for (std::size_t j = i; j < cs.size() && j < i + n; ++j) l << cs[j]->getNome();
    return l.join(' ');
  };
  EXPECT_EQ(ordem("S2205_0_V_2_4_02", "nmSoc", 3), "nmSoc nascimento dtNascto");
  EXPECT_EQ(tabela("S2205_0_V_2_4_02")->getCampo("nmPai")->getNameCampoPai(), "nascimento");
  EXPECT_EQ(ordem("S1210_1_1_2_0_V_2_4_02", "infoPgtoParc", 2), "infoPgtoParc matricula");
  EXPECT_EQ(tabela("S1200_0_V_2_4_02")->getCampo("codCBO"), nullptr);
  EXPECT_NE(tabela("S1200_3_0_V_2_4_02")->getCampo("codCBO"), nullptr);
  EXPECT_EQ(db_->getTabela("S1200_3_3_0_V_2_4_02"), nullptr);

  // Details reference their own layout's parents.
  for (const TForeignKey& fk : tabela("S1210_1_1_2_0_V_2_4_02")->getForeignKeys())
    EXPECT_EQ(fk.Referencia.Tabela->getNome(), "s1210_1_1_0_v_2_4_02");
}

TEST_F(LayoutsAnteriores, PublicBodyTablesOfS1xKeepTheirOwnNamesDefaultsAndControlSets) {
  TTabela* s2400 = tabela("S2400_0_V_S_1_0_00");
  EXPECT_EQ(s2400->getCampo("procEmi")->getDefault(), "1");
  EXPECT_EQ(s2400->getCampo("verProc")->getDefault(), getApplicationVersion({}, false));
  EXPECT_EQ(s2400->getCampo("KELPO_TABELA")->getDefault(), "beneficiarios");
  EXPECT_EQ(s2400->getCampo("KELPO_CHAVE")->getTamanho(), 15);
  EXPECT_EQ(s2400->getTriggerLog(), "S2400_V_S_1_0_00");

  TTabela* s2418 = tabela("s2418_0_v_s_1_0_00");
  EXPECT_FALSE(s2418->logEnabled());
  ASSERT_EQ(s2418->getIndexes().size(), 1u);
  EXPECT_EQ(s2418->getIndexes().front().nome, "s2418_v_s_1_0_00");
  EXPECT_EQ(s2418->getCampo("KELPO_TABELA")->getDefault(), "reativacoes");
  EXPECT_NE(s2418->getCampo("KELPO_XML"), nullptr);

  // S-1202 and S-1207: sequences of their own names, no audit, no date index.
  for (const char* t : {"S1202_V_S_1_0_00", "S1202_itperant_V_S_1_3_00", "S1207_adv_V_S_1_2_00"}) {
    TTabela* x = tabela(t);
    EXPECT_EQ(x->getCustomSequenceName().toLower(), QString::fromLatin1(t).toLower()) << t;
    EXPECT_FALSE(x->logEnabled()) << t;
    for (const TIndex& i : x->getIndexes()) EXPECT_TRUE(i.Unico) << t << " " << i.nome;
  }
  EXPECT_NE(tabela("S1202_itperapu_V_S_1_3_00")->getCampo("descFolha"), nullptr);
  EXPECT_EQ(tabela("S1202_itperant_V_S_1_3_00")->getCampo("descFolha"), nullptr);
  EXPECT_EQ(tabela("S1202_V_S_1_1_00")->getCampo("tpInsc_KELPO_suc"), nullptr);
  EXPECT_NE(tabela("S1202_V_S_1_0_00")->getCampo("tpInsc_KELPO_suc"), nullptr);
}

TEST_F(LayoutsAnteriores, TheS1005TablesOfTheFirstLayoutAreNotInTheDictionary) {
  for (const char* t : {"S1005_0_V_2_4_01", "S1005_1_0_V_2_4_01", "S1005_2_0_V_2_4_01"})
    EXPECT_EQ(db_->getTabela(QString::fromLatin1(t)), nullptr) << t;
}

TEST_F(LayoutsAnteriores, TheVersionTablesAreDeclaredFirstWithTheirKeysAndLogs) {
  Figuras f;
  for (const char* t : {"esocial_versao", "esocial_versao_tabelas", "esocial_validadeeventos"}) {
    const Figuras uma = figuras(*db_, QString::fromLatin1(t), {QString::fromLatin1(t)});
    f = {f.tabelas + uma.tabelas, f.colunas + uma.colunas, f.fks + uma.fks};
  }
  EXPECT_EQ(f, (Figuras{3, 29, 1}));
  EXPECT_EQ(db_->getTabelas().front()->getNome(), "esocial_versao");
  EXPECT_EQ(tabela("eSocial_versao_tabelas")->getTriggerLog(), "eSocial_Vers_Tabe");
  EXPECT_FALSE(tabela("esocial_validadeeventos")->logEnabled());
  EXPECT_EQ(tabela("esocial_validadeeventos")->getCampo("excluiresocial")->getDefault(), "0");
}

TEST_F(LayoutsAnteriores, SixteenStagingTriggersAreDeclaredInOrderWithTheNamesTheyGenerate) {
  QStringList nomes, status;
  const TTriggerESocial* peCadAlt2 = nullptr;
  for (core::TTriggerESocial* t : db_->GetTriggersESocial()) {
    auto* e = dynamic_cast<TTriggerESocial*>(t);
    ASSERT_NE(e, nullptr);
    nomes << e->GetNomeTrigger();
    if (!e->GetNomeTriggerControleStatus().isEmpty()) status << e->GetNomeTriggerControleStatus();
    if (e->tabelaOrigem() == "pessoas_cadastro_alt_vinc" && e->versao() == "02_04_02") peCadAlt2 = e;
  }
  const QStringList versao{"tr_pessoas_movimen%1_ARIUD", "tr_pessMovimAtesta%1_ARIUD",
                           "tr_pes_cadastro_al%1_ARIUD", "tr_pess_dep_alt%1_ARIUD"};
  QStringList esperados;
  for (const char* v : {"020401", "020402", "020500"}) {
    for (const QString& n : versao) esperados << n.arg(v);
    if (QLatin1String(v) != QLatin1String("020401"))
      esperados << QStringLiteral("tr_rescisoes%1_ARIUD").arg(v)
                << QStringLiteral("tr_terminoContrato%1_ARIUD").arg(v);
  }
  EXPECT_EQ(nomes, esperados);
  EXPECT_EQ(status.join(' '),
            "tr_pessoas_moviment020401_BRIU tr_pes_cadastro_al020401_BRIU tr_pessoas_moviment020402_BRIU "
            "tr_pes_cadastro_al020402_BRIU tr_pessoas_moviment020500_BRIU tr_pes_cadastro_al020500_BRIU");

  ASSERT_NE(peCadAlt2, nullptr);
  int mapeados = 0;
  for (const TCampoRelacao& c : peCadAlt2->campos()) mapeados += c.calculado ? 0 : 1;
  EXPECT_EQ(mapeados, 31);
  EXPECT_EQ(peCadAlt2->GetTabelaPaiESocial(), "s2205_0_v_2_4_02");
  EXPECT_EQ(peCadAlt2->nomePacote() + '.' + peCadAlt2->nomeProcedure(),
            "PCK_KELPO_ESOCIAL_V02_04_02.p_pes_cadastro_al_v02_04_02");
}

TEST(TriggerESocial, FieldsAreRefusedUnnamedOrTwiceAndABlankNameStaysOutOfTheCode) {
  TTriggerESocial t("pessoas_moviment_atestados", "s2230_0_v_2_4_01", "02_04_01", "S-2230");
  t.AddCampo(" ").AddDePara({{"nrInsc", taInsert}});
  t.AddCampoCalculado("idPessoaAtestado");
  try {
    t.AddCampo("IDPESSOAATESTADO");
    FAIL();
  } catch (const EDictionaryError& e) {
    EXPECT_EQ(QString::fromUtf8(e.what()),
              "Erro na estrutura do eSocial: campo IDPESSOAATESTADO repetido na tabela "
              "pessoas_moviment_atestados.");
  }
  try {
    t.AddCampoCalculado("");
    FAIL();
  } catch (const EDictionaryError& e) {
    EXPECT_EQ(
        QString::fromUtf8(e.what()),
        "Erro na estrutura do eSocial: campo do Kelpo não informado na tabela pessoas_moviment_atestados.");
  }
  EXPECT_EQ(t.campos().size(), 2u);
  ASSERT_EQ(t.camposGerados().size(), 1u);
  EXPECT_EQ(t.camposGerados().front().nome, "idPessoaAtestado");

  try {
    t.SetSQLHierarquia("select numInscricao from hierarquias");
    FAIL();
  } catch (const EDictionaryError& e) {
    EXPECT_EQ(
        QString::fromUtf8(e.what()),
        "A consulta da tabela de hierarquias precisa ter os campos \"tipoInscricao\" e \"numInscricao\". "
        "Objeto: tr_pessoas_movimen020401_ARIUD");
  }
  // Without a generator of trigger code, nothing to install.
  EXPECT_EQ(t.GetTrigger(), nullptr);
}

}  // namespace
}  // namespace kelpo::core::esocial
