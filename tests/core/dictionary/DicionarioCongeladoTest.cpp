// The life of a dictionary: columns that keys and indexes name, two
// dictionaries side by side, and the published one read while it is being
// replaced. These tests also run in an AddressSanitizer build
// (test_core_dictionary_asan), where a dangling column or dictionary fails.
#include "core/dictionary/DicionarioPublicado.h"
#include "core/dictionary/DictionaryError.h"
#include "core/dictionary/EstruturaAbstract.h"
#include "core/dictionary/TabelaDdl.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

namespace kelpo::core {
namespace {

std::unique_ptr<TCampo> coluna(const QString& nome, TTipo tipo = tcInt, const QString& padrao = {}) {
  return std::make_unique<TCampo>(nome, QStringLiteral("d"), tipo, tcNull, padrao);
}

// documentos(codigo, ano, idPai) with the extra columns extra and livre.
std::unique_ptr<TTabela> documentos() {
  auto t = std::make_unique<TTabela>(QStringLiteral("documentos"), QStringLiteral("d"));
  t->addCampo(coluna(QStringLiteral("codigo"), tcVarchar));
  t->addCampo(coluna(QStringLiteral("ano")));
  t->addCampo(coluna(QStringLiteral("idPai")));
  t->addCampo(coluna(QStringLiteral("Extra")), true);
  t->addCampo(coluna(QStringLiteral("livre")), true);
  return t;
}

TEST(DicionarioCongelado, AnExtraColumnThatAKeyOrIndexNamesIsNotRemoved) {
  TTabela outra(QStringLiteral("outra"), QStringLiteral("d"));
  outra.addCampo(coluna(QStringLiteral("id")));
  struct Caso {
    const char* uso;
    std::function<void(TTabela&)> usar;
  };
  const Caso casos[] = {
      {"primary key",
       [](TTabela& t) {
         t.setPrimaryKey(QStringList{"codigo", "EXTRA"});
       }},
      {"index",
       [](TTabela& t) {
         t.addIndex({"ano", "extra"}, tcUnique, "doc_extra", false);
       }},
      {"foreign key",
       [&](TTabela& t) { t.addForeignKey({"extra"}, &outra, {"id"}, tfRestrict, tfRestrict, false); }},
      {"self reference",
       [](TTabela& t) { t.addForeignKey({"idPai"}, &t, {"extra"}, tfCascade, tfRestrict, true); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.uso);
    auto t = documentos();
    c.usar(*t);
    try {
      t->deleteCampoAdicional(QStringLiteral("extra"));
      ADD_FAILURE() << "removed";
    } catch (const EDictionaryError& e) {
      EXPECT_EQ(e.Message(),
                "O campo \"Extra\" da tabela \"documentos\" não pode ser excluído: é usado por uma chave ou "
                "índice.");
    }
    t->deleteUltimoCampoAdicional();  // "livre" is free
    EXPECT_THROW(t->deleteUltimoCampoAdicional(), EDictionaryError);
    ASSERT_NE(t->getCampo(QStringLiteral("extra")), nullptr);
    EXPECT_EQ(t->getCamposAdicionais(), TCampos{t->getCampo(QStringLiteral("extra"))});
    // What reads the keys still finds every column.
    EXPECT_FALSE(createTableSql(*t).isEmpty());
    EXPECT_NO_THROW(indexSql(*t));
    EXPECT_NO_THROW(foreignKeySql(*t));
  }
}

TEST(DicionarioCongelado, AFreeExtraColumnGoesWholeAndTheKeysKeepTheirColumns) {
  auto t = documentos();
  t->setPrimaryKey(QStringList{"codigo", "ano"});
  t->addIndex({"ano", "idPai"}, tcUnique, QString(), false);
  t->addForeignKey({"idPai", "ano"}, t.get(), {"codigo", "ano"}, tfRestrict, tfRestrict, false);
  t->deleteCampoAdicional(QStringLiteral("livre"));
  EXPECT_EQ(t->getCampo(QStringLiteral("livre")), nullptr);
  EXPECT_EQ(t->getCampoAdicional(QStringLiteral("livre")), nullptr);
  EXPECT_EQ(t->getCampos().size(), 4u);
  t->deleteCampoAdicional(QStringLiteral("extra"));
  EXPECT_EQ(t->getCampos().size(), 3u);
  EXPECT_TRUE(t->getCamposAdicionais().empty());

  EXPECT_EQ(t->getPrimaryKey(), (TCampos{t->getCampo("codigo"), t->getCampo("ano")}));
  EXPECT_EQ(indexSql(*t).join('\n').toStdString(),
            "create unique index uk_documentos_ano_idpai on documentos (ano, idpai) nulls not distinct where "
            "(ano is not null or idpai is not null)");
  EXPECT_EQ(
      foreignKeySql(*t).join('\n').toStdString(),
      "alter table documentos add constraint fk_documentos_idpai_ano foreign key (idpai, ano) references "
      "documentos (codigo, ano) on delete restrict on update restrict");

  // The incremental column of a historical copy goes with its flag.
  TTabela hist(QStringLiteral("hist_documentos"), QStringLiteral("d"));
  hist.addCampo(coluna(QStringLiteral("id"), tcAutoInt), true, true);
  ASSERT_TRUE(hist.hasIncrementalField());
  hist.deleteUltimoCampoAdicional();
  EXPECT_FALSE(hist.hasIncrementalField());
  EXPECT_TRUE(hist.getCampos().empty());
}

// A view whose source is a query builder the schema builder owns.
class ConsultaFixa : public IViewQueryBuilder {
 public:
  void setRestricao(bool) override {}
  QString getInstruction() override { return QStringLiteral("select 1 as x"); }
};

std::unique_ptr<TEstruturaAbstract> estrutura(const char* modulo, const char* tabela) {
  auto e = std::make_unique<TEstruturaAbstract>();
  TDatabase& db = e->Estrutura();
  db.addModulo(QString::fromLatin1(modulo));
  auto t = std::make_unique<TTabela>(QString::fromLatin1(tabela), QStringLiteral("d"));
  t->enableLog(false);
  db.addTabela(std::move(t));
  db.addView(std::make_unique<TView>(QStringLiteral("vw_") + tabela, QStringLiteral("d"),
                                     e->addBuilder(std::make_unique<ConsultaFixa>()), QStringLiteral("q")));
  return e;
}

TEST(DicionarioCongelado, TwoDictionariesLiveApartAndOneOutlivesTheOther) {
  auto geral = estrutura("Torvik", "cargos");
  auto saude = estrutura("SMT", "exames");
  std::shared_ptr<const TDatabase> congelado = congelarEstrutura(std::move(saude));
  geral.reset();

  ASSERT_EQ(congelado->tabelasModulos().size(), 1u);
  EXPECT_EQ(congelado->tabelasModulos()[0].NomeModulo, "SMT");
  EXPECT_EQ(congelado->tabelasModulos()[0].tabelas, QStringList{"exames"});
  EXPECT_EQ(congelado->tabelasModulos()[0].views, QStringList{"vw_exames"});
  // The view's query builder lives as long as the frozen dictionary.
  EXPECT_EQ(congelado->getView("vw_exames")->getBuilder()->getInstruction(), "select 1 as x");

  // A builder made later starts its own list.
  auto depois = estrutura("Torvik", "cargos");
  EXPECT_EQ(depois->Estrutura().tabelasModulos().size(), 1u);
  EXPECT_EQ(congelado->tabelasModulos()[0].NomeModulo, "SMT");
}

constexpr int kTabelasPorGeracao = 30;

// Generation n: module "n" and tables g<n>_<i> whose column "geracao" defaults to n.
std::shared_ptr<const TDatabase> geracao(int n) {
  auto e = std::make_unique<TEstruturaAbstract>();
  TDatabase& db = e->Estrutura();
  db.addModulo(QString::number(n));
  for (int i = 0; i < kTabelasPorGeracao; ++i) {
    auto t = std::make_unique<TTabela>(QStringLiteral("g%1_%2").arg(n).arg(i), QStringLiteral("d"));
    t->addCampo(coluna(QStringLiteral("geracao"), tcInt, QString::number(n)));
    t->setPrimaryKey(QStringList{"geracao"});
    t->enableLog(false);
    db.addTabela(std::move(t));
  }
  return congelarEstrutura(std::move(e));
}

// Whether `d` is one generation, whole.
bool inteiro(const TDatabase& d) {
  if (d.tabelasModulos().size() != 1) return false;
  const TTabelasModulos& m = d.tabelasModulos().front();
  if (m.tabelas.size() != kTabelasPorGeracao || d.getTabelas().size() != kTabelasPorGeracao) return false;
  for (const QString& nome : m.tabelas) {
    const TTabela* t = d.getTabela(nome);
    if (!t || !nome.startsWith('g' + m.NomeModulo + '_')) return false;
    const TCampos pk = t->getPrimaryKey();
    if (pk.size() != 1 || pk.front()->getDefault() != m.NomeModulo) return false;
  }
  return true;
}

TEST(DicionarioPublicado, ReadersSeeAWholeDictionaryWhileNewOnesArePublished) {
  const std::shared_ptr<const TDatabase> anterior = publicarDicionario(geracao(0));
  std::atomic<bool> parar{false};
  std::atomic<int> leituras{0}, partidos{0};
  auto ler = [&] {
    while (!parar) {
      const std::shared_ptr<const TDatabase> d = dicionarioPublicado();
      if (!d || !inteiro(*d)) ++partidos;
      ++leituras;
    }
  };
  std::thread a(ler), b(ler);
  for (int n = 1; n <= 200 || leituras < 100; ++n) publicarDicionario(geracao(n));
  const std::shared_ptr<const TDatabase> ultimo = geracao(-1);
  publicarDicionario(ultimo);
  parar = true;
  a.join();
  b.join();
  EXPECT_EQ(partidos, 0);
  EXPECT_EQ(dicionarioPublicado(), ultimo);
  // Publishing hands back the one it replaces.
  EXPECT_EQ(publicarDicionario(anterior), ultimo);
}

}  // namespace
}  // namespace kelpo::core
