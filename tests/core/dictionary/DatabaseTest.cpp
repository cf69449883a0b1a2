#include "core/base/Ganchos.h"
#include "core/dictionary/Database.h"
#include "core/dictionary/DictionaryError.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

std::unique_ptr<TTabela> tabela(const char* nome, const char* log) {
  auto t = std::make_unique<TTabela>(nome, "d");
  if (log)
    t->setTriggerLog(log);
  else
    t->enableLog(false);
  return t;
}

TEST(TDatabase, RegistersTablesByLowerCaseNameUnderTheCurrentModule) {
  TDatabase db;
  db.addModulo("Torvik");
  TTabela* t = db.addTabela(tabela("FP_EVENTOS", "fp_eventos"));
  EXPECT_EQ(db.getTabela("FP_EVENTOS"), t);
  EXPECT_EQ(db.getTabela("fp_eventos"), t);
  EXPECT_EQ(db.getTabela("nada"), nullptr);
  db.addTabela(tabela("sem_log", nullptr));

  try {
    db.addTabela(std::make_unique<TTabela>("log_sem_nome", "d"));
    FAIL();
  } catch (const EDictionaryError& e) {
    EXPECT_EQ(e.Message(), "Tabela log_sem_nome possui trigger de log sem nome definido.");
  }
  EXPECT_THROW(db.addTabela(tabela("fp_eventos", nullptr)), EDictionaryError);
  EXPECT_EQ(db.getTabelas().size(), 2u);
  EXPECT_EQ(db.tabelasModulos().front().tabelas, (QStringList{"fp_eventos", "sem_log"}));
}

TEST(TDatabase, ModulePositionIsCaseSensitive) {
  TDatabase db;
  db.addModulo("Torvik");
  db.addModulo("SMT");
  db.setPosicaoModulo("smt");
  EXPECT_EQ(db.posicaoModulo(), 1);
  db.setPosicaoModulo("Torvik");
  db.addTabela(tabela("a", nullptr));
  EXPECT_EQ(db.tabelasModulos()[0].tabelas, QStringList{"a"});
}

TEST(TDatabase, ViewsAreFoundOnlyWhenDeclaredInLowerCase) {
  TTabela base("base", "d");
  TDatabase db;
  db.addModulo("Torvik");
  TView* minuscula = db.addView(std::make_unique<TView>("vw_a", "d", &base, "b"));
  db.addView(std::make_unique<TView>("VW_B", "d", &base, "b"));
  EXPECT_EQ(db.getView("VW_A"), minuscula);
  EXPECT_EQ(db.getView("vw_b"), nullptr);
  EXPECT_EQ(db.tabelasModulos()[0].views, (QStringList{"vw_a", "VW_B"}));
}

TEST(TDatabase, PackageRegistryFollowsTheWorkflowSwitch) {
  int criados = 0;
  auto getter = [&criados]() {
    ++criados;
    return std::make_unique<TPackage>("util");
  };
  EXPECT_TRUE(TDatabase().Packages().empty());
  ganchos().instalar(TPackageGetters{getter, getter, getter, getter, getter, getter});
  ganchos().instalar(TIntegracaoVOZ{[] { return false; }});
  EXPECT_EQ(TDatabase().Packages().size(), 5u);
  ganchos().instalar(TIntegracaoVOZ{[] { return true; }});
  TDatabase db;
  EXPECT_EQ(db.Packages().size(), 6u);
  auto a = db.Packages().at("util")();
  auto b = db.Packages().at("util")();
  EXPECT_NE(a.get(), b.get());
  EXPECT_EQ(a->ToString(), b->ToString());
  limparGanchos();
}

}  // namespace
}  // namespace kelpo::core
