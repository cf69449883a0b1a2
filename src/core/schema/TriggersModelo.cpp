#include "core/schema/TriggersModelo.h"

#include "core/dictionary/Database.h"

#include <algorithm>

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

bool declaraDependencias(const TDatabase& db, const TDependenciasTrigger& dependencias) {
  for (const auto& [nome, colunas] : dependencias.tabelas) {
    const TTabela* tabela = db.getTabela(nome);
    if (!tabela) return false;
    for (const QString& coluna : colunas)
      if (!tabela->getCampo(coluna)) return false;
  }
  for (const auto& [chave, rotinas] : dependencias.rotinasPacotes) {
    const auto getter = db.Packages().find(chave);
    if (getter == db.Packages().end() || !getter->second) return false;
    const std::unique_ptr<TPackage> pacote = getter->second();
    if (!pacote) return false;
    for (const QString& rotina : rotinas)
      if (!pacote->GetFunction(rotina)) return false;
  }
  for (const QString& rotina : dependencias.rotinas) {
    const auto& declaradas = db.getStoredProcedures();
    if (std::none_of(declaradas.begin(), declaradas.end(), [&](const TStoredMethod* m) {
          return m->getNome().compare(rotina, Qt::CaseInsensitive) == 0;
        }))
      return false;
  }
  return true;
}

}  // namespace kelpo::core
