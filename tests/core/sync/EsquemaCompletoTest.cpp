// The whole declared schema: the first start builds it, and a second full
// run finds nothing to change.
#include "core/base/Ganchos.h"
#include "core/schema/EstruturaTorvik.h"
#include "core/schema/ManutencaoLog.h"
#include "core/schema/RegistroObjetosBanco.h"
#include "core/sync/PrimeiroInicio.h"
#include "core/sync/TDBPostgresAnalyser.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

TEST(EsquemaCompleto, FirstStartBuildsEverythingAndASecondRunChangesNothing) {
  ganchos().remover<TExtensoesEstrutura>();
  registrarObjetosBanco();
  TEstruturaTorvik estrutura;
  ganchos().remover<TExtensoesEstrutura>();
  TDatabase& dic = estrutura.Estrutura();
  estrutura.montarCamposExtras();
  test::ScratchDatabase banco;
  TDBPostgresAnalyser analisador(banco.connection(), &dic);

  ASSERT_TRUE(verificarPrimeiroInicio(analisador));
  ASSERT_FALSE(analisador.isErrorAnalyse()) << analisador.getErrorMessage();
  const QStringList primeiro = analisador.Ocorrencias();
  int logadas = 0;
  for (TTabela* t : dic.getTabelas()) {
    EXPECT_TRUE(primeiro.contains(QStringLiteral("Criada a tabela \"%1\".").arg(t->getNome())))
        << t->getNome();
    if (!t->temTriggerLog()) continue;
    ++logadas;
    EXPECT_TRUE(primeiro.contains(
        QStringLiteral("Trigger %1 validada.").arg(TManutencaoLog::formatTriggerNome(t->getTriggerLog()))))
        << t->getNome();
  }
  for (TView* v : dic.getViews())
    EXPECT_TRUE(primeiro.contains(QStringLiteral("Criada a view \"%1\".").arg(v->getNome()))) << v->getNome();
  EXPECT_GT(logadas, 50);
  ASSERT_FALSE(dic.getTriggers().empty());
  for (TTrigger* t : dic.getTriggers())
    EXPECT_TRUE(primeiro.contains(QStringLiteral("Trigger %1 validada.").arg(t->getNomeTrigger())))
        << t->getNomeTrigger();

  analisador.analyse(false, false);
  ASSERT_FALSE(analisador.isErrorAnalyse()) << analisador.getErrorMessage();
  // A clean run only recreates views and validates triggers and routines.
  QStringList outras;
  for (const QString& l : analisador.Ocorrencias())
    if (!l.startsWith("Criada a view") && !l.startsWith("Trigger ") && !l.startsWith("Pacote ") &&
        !l.startsWith("Procedure ") && !l.startsWith("Criado o tipo") && !l.startsWith("Serviço (job)"))
      outras << l;
  EXPECT_EQ(outras.join('\n'), QString());
}

}  // namespace
}  // namespace kelpo::core
