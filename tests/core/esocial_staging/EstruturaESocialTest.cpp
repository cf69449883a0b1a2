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
#include <QMap>
#include <QSet>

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
    int tamanho;
    TNulo nulo;
  };
  const Caso casos[] = {
      {"S1200_3_1_1_0_V_2_5_00", "KELPO_ID", tcAutoInt, 0, tcNotNull},
      {"s2200_0_v_s_1_0_00", "observacao_KELPO_infoDeficiencia", tcVarchar, 255, tcNull},
  };
  for (const Caso& c : casos) {
    TTabela* t = db.getTabela(c.tabela);
    ASSERT_NE(t, nullptr) << c.tabela;
    TCampo* campo = t->getCampo(c.coluna);
    ASSERT_NE(campo, nullptr) << c.tabela << "." << c.coluna;
    EXPECT_EQ(campo->getTipo(), c.tipo) << c.coluna;
    EXPECT_EQ(campo->getNulo(), c.nulo) << c.coluna;
  }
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

TEST(EstruturaESocial, FiguresPerLayout) {
  TDatabase db;
  TEstrutura_eSocial(db).montarEstruturaESocial();
  struct Figuras {
    int tabelas = 0, colunas = 0, fks = 0;
  };
  QMap<QString, Figuras> por;
  for (TTabela* t : db.getTabelas()) {
    const QString n = t->getNome();
    QString camada = QStringLiteral("catalogo");
    for (const char* s : {"2_5_00", "s_1_0_00", "s_1_1_00", "s_1_2_00", "s_1_3_00"})
      if (n.endsWith(QLatin1String(s))) camada = QLatin1String(s);
    Figuras& f = por[camada];
    ++f.tabelas;
    f.colunas += int(t->getCampos().size());
    f.fks += int(t->getForeignKeys().size());
  }
  for (auto it = por.begin(); it != por.end(); ++it)
    std::printf("%s %d / %d / %d\n", qPrintable(it.key()), it->tabelas, it->colunas, it->fks);
}

}  // namespace
}  // namespace kelpo::core::esocial
