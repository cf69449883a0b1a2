// The staging structure as declared: the driver's order, the names the
// readers rely on, the figures per layout and the rules every staging table
// keeps. No database.
#include "core/base/Ganchos.h"
#include "core/dictionary/DictionaryError.h"
#include "core/esocial_staging/EstruturaESocial.h"
#include "core/schema/EstruturaTorvik.h"
#include "core/schema/RegistroObjetosBanco.h"
#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>
#include <QSet>
#include <array>
#include <ostream>

namespace kelpo::core::esocial {
namespace {

std::unique_ptr<TEstruturaTorvik> estruturaCompleta() {
  registrarObjetosBanco();
  registrarEstruturaESocial();
  auto e = std::make_unique<TEstruturaTorvik>();
  e->montarCamposExtras();
  return e;
}

bool eStaging(const TTabela& t) {
  return !t.getCampos().empty() && t.getCampos().front()->getNome() == QLatin1String("KELPO_ID");
}

TEST(EstruturaESocial, TheDriverTakesItsStepsOnceEachInTheFixedOrder) {
  TDatabase db;
  TEstrutura_eSocial e(db);
  e.montarEstruturaESocial();
  const QStringList& p = e.passosExecutados();
  ASSERT_EQ(p.size(), 141);
  EXPECT_EQ(QSet<QString>(p.begin(), p.end()).size(), 141);
  const std::pair<int, const char*> marcos[] = {
      {0, "MontarEstruturaControleVersao"},          {1, "MontarEstrutura_S1000_0_V_2_4_01"},
      {24, "MontarEstrutura_S3000_0_V_2_4_01"},      {25, "MontarEstrutura_S1000_0_V_2_4_02"},
      {49, "MontarEstrutura_S1000_0_V_2_5_00"},      {70, "MontarEstrutura_S3000_0_V_2_5_00"},
      {71, "MontarEstrutura_S1000_0_V_S_1_0_00"},    {76, "MontarEstrutura_S2190_0_V_S_1_0_00"},
      {82, "MontarEstrutura_S1200_0_V_S_1_0_00"},    {104, "MontarEstrutura_S3000_0_V_S_1_0_00"},
      {105, "MontarEstrutura_S1200_0_V_S_1_1_00"},   {116, "MontarEstrutura_S2200_0_V_S_1_2_00"},
      {121, "MontarEstrutura_S1200_0_V_S_1_2_00"},   {126, "MontarEstrutura_S3000_0_V_S_1_2_00"},
      {137, "MontarEstrutura_S3000_0_V_S_1_3_00"},   {138, "MontarMatriz"},
      {139, "montarEstrutura_importacaoESocialXML"}, {140, "CriarTriggersESocial"},
  };
  for (const auto& [i, nome] : marcos) EXPECT_EQ(p.at(i), QString::fromLatin1(nome)) << i;

  // Tables enter the dictionary in the order of their builders.
  const auto posicao = [&](const char* tabela) {
    const auto& ts = db.getTabelas();
    for (std::size_t i = 0; i < ts.size(); ++i)
      if (ts[i]->getNome() == QLatin1String(tabela)) return int(i);
    return -1;
  };
  EXPECT_LT(posicao("s1000_0_v_2_5_00"), posicao("s1000_1_0_v_2_5_00"));
  EXPECT_LT(posicao("s3000_0_v_2_5_00"), posicao("s1000_0_v_s_1_0_00"));
  EXPECT_LT(posicao("s3000_0_v_s_1_3_00"), posicao("esocial_eventos"));
  EXPECT_LT(posicao("esocial_eventos"), posicao("esocial_impxml_depara"));
}

TEST(EstruturaESocial, NamesAreKeptAsDeclaredAndFoundWhateverTheirCase) {
  TDatabase db;
  TEstrutura_eSocial(db).montarEstruturaESocial();
  TTabela* s3000 = db.getTabela("S3000_0_V_S_1_2_00");
  ASSERT_NE(s3000, nullptr);
  EXPECT_EQ(s3000->getNome(), "s3000_0_v_s_1_2_00");
  EXPECT_EQ(s3000->getCampo("KELPO_TABELA")->getDefault(), "");

  TTabela* s1000 = db.getTabela("S1000_0_V_2_5_00");
  QStringList iniValid;
  for (TCampo* c : s1000->getCampos())
    if (c->getNome().startsWith("iniValid")) iniValid << c->getNome();
  EXPECT_EQ(iniValid.join(','), "iniValid_KELPO_2,iniValid_KELPO_3,iniValid,iniValid_KELPO_1");
  EXPECT_EQ(s1000->getTriggerLog(), "S1000_0_V_2_5_00");
  TCampo* chave = s1000->getCampo("KELPO_CHAVE");
  EXPECT_EQ(chave->getNulo(), tcNotNull);
  EXPECT_NE(s1000->getCampo("KELPO_CODIGO_RETORNO"), nullptr);

  // A node the layout leaves undescribed carries its tag.
  EXPECT_EQ(s1000->getCampo("iniValid_KELPO_2")->getDescricao(), "iniValid");
  TCampo* id = s1000->getCampo("Id");
  EXPECT_EQ(id->getTipoElemento(), tcAtributo);
  EXPECT_EQ(id->getNameCampoPai(), "evtInfoEmpregador");

  TTabela* s1000s10 = db.getTabela("s1000_0_v_s_1_0_00");
  EXPECT_EQ(s1000s10->getCampo("KELPO_TABELA")->getDefault(), "hierarquias");
  EXPECT_EQ(s1000s10->getCampo("procEmi")->getDefault(), "1");
  EXPECT_EQ(s1000s10->getCampo("KELPO_XML")->getTipo(), tcText);

  TTabela* s2200 = db.getTabela("s2200_0_v_s_1_0_00");
  EXPECT_FALSE(s2200->logEnabled());
  EXPECT_EQ(s2200->getTriggerLog(), "");
  EXPECT_EQ(s2200->getCampo("KELPO_TABELA")->getDefault(), "pessoas_cadastro_ini_vinc");

  struct Caso {
    const char* tabela;
    const char* coluna;
    TTipo tipo;
    TXMLElemento no;
    TNulo nulo;
    const char* put;
  };
  const Caso casos[] = {
      {"S1200_3_1_1_0_V_2_5_00", "KELPO_ID", tcAutoInt, tcElemento, tcNotNull, ""},
      {"s2200_0_v_s_1_0_00", "observacao_KELPO_infoDeficiencia", tcVarchar, tcElemento, tcNull, ""},
      {"s2200_0_v_s_1_0_00", "tpInsc_KELPO_aprend", tcInt, tcElemento, tcNull, "put_eSocial_tipo_documento"},
      {"s2200_0_v_s_1_1_00", "tpInsc_KELPO_aprend", tcInt, tcElemento, tcNull, "put_eSocial_tipo_documento"},
      {"s2200_0_v_s_1_2_00", "tpInsc_KELPO_aprend", tcInt, tcElemento, tcNull, ""},
      {"S2399_V_S_1_1_00", "remunAposDeslig", tcChar, tcGrupo, tcNull, ""},
      {"S2299_V_S_1_3_00", "remunAposDeslig", tcChar, tcGrupo, tcNull, ""},
      {"S1200_interm_V_S_1_3_00", "dia", tcInt, tcElemento, tcNotNull, ""},
      {"S2299_interm_V_S_1_2_00", "dia", tcInt, tcElemento, tcNotNull, ""},
      {"S1200_dm_V_S_1_1_00", "ideAdv_KELPO", tcInt, tcGrupo, tcNull, ""},
  };
  for (const Caso& c : casos) {
    TTabela* t = db.getTabela(c.tabela);
    ASSERT_NE(t, nullptr) << c.tabela;
    TCampo* campo = t->getCampo(c.coluna);
    ASSERT_NE(campo, nullptr) << c.tabela << "." << c.coluna;
    EXPECT_EQ(campo->getTipo(), c.tipo) << c.tabela << "." << c.coluna;
    EXPECT_EQ(campo->getTipoElemento(), c.no) << c.tabela << "." << c.coluna;
    EXPECT_EQ(campo->getNulo(), c.nulo) << c.tabela << "." << c.coluna;
    EXPECT_EQ(campo->listPutProcedure(), c.put) << c.tabela << "." << c.coluna;
  }

  // Sequences named from their custom names where the table names are too long.
  const std::pair<const char*, const char*> sequencias[] = {
      {"S1200_0_V_S_1_0_00", "S1200_V_S_1_0_00"},
      {"S1200_interm_V_S_1_1_00", "S1200_iterm_V_S_1_1_00"},
      {"S1200_3_2_1_1_1_1_0_V_2_5_00", "S1200_3_21111_0_V_2_5_00"},
  };
  for (const auto& [tabela, sequencia] : sequencias)
    EXPECT_EQ(db.getTabela(tabela)->getCustomSequenceName(), sequencia) << tabela;
  EXPECT_EQ(db.getTabela("S1200_3_1_1_0_V_2_5_00")->getTriggerLog(), "S1200_3_1_1_0V2500T1");
}

bool chaveUnica(const TTabela& t, const QString& coluna) {
  if (t.getNomesPrimaryKey().size() == 1 &&
      t.getNomesPrimaryKey().front().compare(coluna, Qt::CaseInsensitive) == 0)
    return true;
  for (const TIndex& i : t.getIndexes())
    if (i.Unico && i.Campos.size() == 1 && i.Campos.front().compare(coluna, Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

TEST(EstruturaESocial, EveryStagingTableKeepsTheRulesOfTheModel) {
  auto estrutura = estruturaCompleta();
  QSet<QString> sequencias, logs, indices;
  int staging = 0;
  for (TTabela* t : estrutura->Estrutura().getTabelas()) {
    const QString n = t->getNome();
    if (t->temTriggerLog()) {
      EXPECT_LE(t->getTriggerLog().size(), 20) << n;
      EXPECT_FALSE(logs.contains(t->getTriggerLog().toUpper())) << n;
      logs << t->getTriggerLog().toUpper();
    }
    if (t->hasIncrementalField()) {
      const QString seq =
          (t->getCustomSequenceName().isEmpty() ? n.left(27) : t->getCustomSequenceName()).toUpper();
      EXPECT_FALSE(sequencias.contains(seq)) << n << " " << seq;
      sequencias << seq;
    }
    if (!eStaging(*t)) continue;
    ++staging;
    EXPECT_LE(t->getCustomSequenceName().size(), 27) << n;
    if (n.size() > 27) EXPECT_FALSE(t->getCustomSequenceName().isEmpty()) << n;
    for (const TIndex& i : t->getIndexes()) {
      if (i.nome.isEmpty()) continue;
      EXPECT_LE(i.nome.size(), 26) << n << " " << i.nome;
      EXPECT_FALSE(indices.contains(i.nome.toUpper())) << n << " " << i.nome;
      indices << i.nome.toUpper();
    }
    QSet<QString> vistas;
    bool controle = true;
    for (TCampo* c : t->getCampos()) {
      const QString nome = c->getNome();
      const bool kelpo = nome.startsWith(QLatin1String("KELPO_"));
      EXPECT_FALSE(kelpo && !controle) << n << "." << nome << ": control column after a node column";
      controle = controle && kelpo;
      EXPECT_FALSE(vistas.contains(nome.toLower())) << n << "." << nome;
      if (!c->getNameCampoPai().isEmpty())
        EXPECT_TRUE(vistas.contains(c->getNameCampoPai().toLower()))
            << n << "." << nome << " <- " << c->getNameCampoPai();
      vistas << nome.toLower();
      EXPECT_EQ(c->listPutProcedure().isEmpty(), c->getNameCheck().isEmpty()) << n << "." << nome;
      EXPECT_LE(c->getNameCheck().size(), 30) << n << "." << nome;
    }
    for (const TForeignKey& fk : t->getForeignKeys()) {
      ASSERT_EQ(fk.Campos.size(), 1) << n;
      ASSERT_EQ(fk.Referencia.Campos.size(), 1) << n;
      EXPECT_EQ(fk.onDelete, tfCascade) << n;
      EXPECT_TRUE(chaveUnica(*fk.Referencia.Tabela, fk.Referencia.Campos.front()))
          << n << " -> " << fk.Referencia.Tabela->getNome() << "." << fk.Referencia.Campos.front();
    }
  }
  EXPECT_GT(staging, 180);
}

struct Figuras {
  int tabelas = 0, colunas = 0, fks = 0;
  bool operator==(const Figuras&) const = default;
};
void PrintTo(const Figuras& f, std::ostream* os) {
  *os << f.tabelas << " / " << f.colunas << " / " << f.fks;
}

// Tables, columns (control columns included) and foreign keys of the tables
// whose names end with the layout, or of those of one event.
Figuras figuras(const TDatabase& db, const QString& fim, const QString& inicio = {}) {
  Figuras f;
  for (TTabela* t : db.getTabelas()) {
    if (!t->getNome().endsWith(fim) || !t->getNome().startsWith(inicio)) continue;
    ++f.tabelas;
    f.colunas += int(t->getCampos().size());
    f.fks += int(t->getForeignKeys().size());
  }
  return f;
}

TEST(EstruturaESocial, EveryLayoutHasTheTablesColumnsAndKeysOfItsDeclarations) {
  auto estrutura = estruturaCompleta();
  const TDatabase& db = estrutura->Estrutura();
  const std::pair<const char*, Figuras> camadas[] = {
      // S-1.x: the current events plus S-1202, S-1207 and, in S-1.0, S-2400 to S-2420.
      {"_v_2_5_00", {102, 2072, 80}},  {"_v_s_1_0_00", {111, 2380, 77}}, {"_v_s_1_1_00", {67, 1269, 56}},
      {"_v_s_1_2_00", {67, 1288, 56}}, {"_v_s_1_3_00", {67, 1317, 56}},
  };
  for (const auto& [fim, esperado] : camadas) EXPECT_EQ(figuras(db, fim), esperado) << fim;

  Figuras controle;
  for (const char* t : {"esocial_eventos", "esocial_matriz", "esocial_email_dest", "esocial_origem_xml",
                        "esocial_impxml_depara", "esocial_impxml_logcab", "esocial_impxml_logcab_arq",
                        "esocial_impxml_logdet", "esocial_impxml_logdet_arq", "esocial_impxml_logdet_oco"}) {
    const Figuras f = figuras(db, QString::fromLatin1(t), QString::fromLatin1(t));
    controle = {controle.tabelas + f.tabelas, controle.colunas + f.colunas, controle.fks + f.fks};
  }
  EXPECT_EQ(controle, (Figuras{10, 51, 10}));

  // Tables per layout, 2.5.00 to S-1.3, of the events with the deepest trees.
  const std::pair<const char*, std::array<int, 5>> eventos[] = {
      {"s1200_", {16, 13, 14, 14, 14}}, {"s2299_", {15, 13, 14, 14, 14}}, {"s2399_", {8, 6, 7, 7, 7}}};
  for (const auto& [evento, tabelas] : eventos)
    for (std::size_t i = 0; i < 5; ++i)
      EXPECT_EQ(figuras(db, QLatin1String(camadas[i].first), QLatin1String(evento)).tabelas, tabelas[i])
          << evento << camadas[i].first;
}

TEST(EstruturaESocial, WithoutHierarquiasTheImportHeaderHasNoKeyToIt) {
  TDatabase db;
  TEstrutura_eSocial(db).montarEstruturaESocial();
  QStringList referidas;
  for (const TForeignKey& fk : db.getTabela("esocial_impxml_logcab")->getForeignKeys())
    referidas << fk.Referencia.Tabela->getNome();
  EXPECT_EQ(referidas.join(','), "esocial_origem_xml,esocial_eventos");
}

TEST(EstruturaESocial, ADictionaryErrorStopsTheDriverWhereItHappens) {
  TDatabase db;
  // A table of the same name already declared: the S-1010 2.5.00 step fails.
  auto antes = std::make_unique<TTabela>("S1010_0_V_2_5_00", "antes");
  antes->enableLog(false);
  db.addTabela(std::move(antes));
  TEstrutura_eSocial e(db);
  EXPECT_THROW(e.montarEstruturaESocial(), EDictionaryError);
  EXPECT_EQ(e.passosExecutados().last(), "MontarEstrutura_S1010_0_V_2_5_00");
  EXPECT_NE(db.getTabela("s1005_0_v_2_5_00"), nullptr);
  EXPECT_EQ(db.getTabela("s1020_0_v_2_5_00"), nullptr);
  EXPECT_EQ(db.getTabela("esocial_eventos"), nullptr);
}

}  // namespace
}  // namespace kelpo::core::esocial
