// The package getters and the workflow switch, as start-up installs them.
#include "core/base/Contexto.h"
#include "core/base/Ganchos.h"
#include "core/dictionary/Database.h"
#include "core/schema/packages/PackageCollection.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/ScratchSchemaTest.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

class RegistroPacotes : public test::ScratchSchemaTest {
 protected:
  QStringList chaves() {
    TDatabase dic;
    QStringList out;
    for (const auto& [chave, getter] : dic.Packages()) out << chave;
    return out;
  }
  TContexto ctx{.conexao = &c};
  TContextoScope escopo{ctx};
};

TEST_F(RegistroPacotes, TheWorkflowSwitchFollowsItsSettingsRow) {
  registrarPacotes();
  EXPECT_FALSE(integrarVOZ());  // no settings table
  c.Execute("create table configuracao_voz (ativo varchar(3))");
  EXPECT_FALSE(integrarVOZ());  // no row
  c.Execute("insert into configuracao_voz values (' 1')");
  EXPECT_TRUE(integrarVOZ());
  EXPECT_EQ(chaves().join(','), "brenn,calculo,esocial,ponto,util,voz");
  c.Execute("update configuracao_voz set ativo = '0'");
  EXPECT_FALSE(integrarVOZ());
  // A failed read inside the caller's transaction leaves it usable.
  c.BeginTrans();
  c.Execute("alter table configuracao_voz rename column ativo to outro");
  EXPECT_FALSE(integrarVOZ());
  EXPECT_EQ(texto("select 1"), "1");
  c.RollbackTrans();
}

TEST_F(RegistroPacotes, EachGetterBuildsANewPackageUnderItsKey) {
  registrarPacotes();
  EXPECT_EQ(chaves().join(','), "brenn,calculo,esocial,ponto,util");
  TDatabase dic;
  const auto a = dic.Packages().at("esocial")();
  const auto b = dic.Packages().at("esocial")();
  EXPECT_NE(a.get(), b.get());
  EXPECT_EQ(a->GetName(), "pck_kelpo_esocial");
  EXPECT_EQ(a->GetBodySQL(), b->GetBodySQL());
}

}  // namespace
}  // namespace kelpo::core
