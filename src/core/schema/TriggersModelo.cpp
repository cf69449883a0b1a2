#include "core/schema/TriggersModelo.h"

namespace kelpo::core {

namespace {

QStringList linhas(QStringView modelo, const TValoresModelo& valores) {
  return preencherModelo(modelo, valores).split(u'\n');
}

}  // namespace

std::unique_ptr<TTrigger> triggerDoModelo(const QString& nome, const QString& tabela, TEvento evento,
                                          TAcao acao, QStringView modelo, const TValoresModelo& valores,
                                          TNivelTrigger nivel) {
  auto t = std::make_unique<TTrigger>(nome, tabela, evento, acao, nivel);
  for (const QString& l : linhas(modelo, valores)) t->addSQL(l);
  return t;
}

void adicionarModelo(TStoredMethod& metodo, QStringView modelo, const TValoresModelo& valores) {
  // One entry holding line breaks: a routine that runs its entries together
  // keeps them apart.
  metodo.addSQL(preencherModelo(modelo, valores));
}

}  // namespace kelpo::core
