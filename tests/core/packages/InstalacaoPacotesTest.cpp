// The program's start registers the stored packages, and the synchroniser
// installs those of the dictionary's registry.
#include "core/schema/EstruturaTorvik.h"
#include "core/sync/TDBPostgresAnalyser.h"
#include "fixtures/PrimeiroInicioTeste.h"
#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

using InstalacaoPacotes = test::PrimeiroInicioTeste;

TEST_F(InstalacaoPacotes, AFirstStartInstallsThemAndTheWorkflowJoinsWhenSwitchedOn) {
  iniciar();
  ASSERT_FALSE(HasFatalFailure());
  db::Connection& c = this->c();
  const QString pacotes =
      "select string_agg(nspname, ',' order by nspname) from pg_namespace where nspname like "
      "'pck\\_kelpo\\_%'";
  EXPECT_EQ(test::queryText(c, pacotes),
            "pck_kelpo_brenn,pck_kelpo_calculos,pck_kelpo_esocial,pck_kelpo_ponto,pck_kelpo_util");
  for (const QString& o : inicio.ocorrencias) EXPECT_FALSE(o.contains("Falha")) << o;

  // Switched on, a rebuilt dictionary adds the workflow package; the run
  // reinstalls the others over themselves.
  c.Execute("insert into configuracao_voz (ativo) values ('1')");
  auto estrutura = std::make_unique<TEstruturaTorvik>();
  estrutura->montarCamposExtras();
  TDBPostgresAnalyser analisador(c, &estrutura->Estrutura());
  analisador.analyse(false, true);
  EXPECT_FALSE(analisador.isErrorAnalyse()) << analisador.getErrorMessage();
  EXPECT_EQ(
      test::queryText(c, pacotes),
      "pck_kelpo_brenn,pck_kelpo_calculos,pck_kelpo_esocial,pck_kelpo_ponto,pck_kelpo_util,pck_kelpo_voz");
  EXPECT_EQ(test::queryText(c, "select pck_kelpo_util.getnomemes(3)"), "Março");
}

}  // namespace
}  // namespace kelpo::core
