#include "core/db/TabelasTemporarias.h"

#include "core/dictionary/Database.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "core/dictionary/TabelaDdl.h"
#include "platform/db/Connection.h"

#include <QStringList>

namespace kelpo::core {

void criarTabelasTemporarias(db::Connection& conexao, const TDatabase& estrutura) {
  for (TTabela* t : estrutura.getTabelas()) {
    if (!t->getTabelaTemporaria()) continue;
    QStringList colunas;
    const QString sequence = nomeSequence(*t);
    for (TCampo* c : t->getCampos()) {
      QString coluna = colunaSql(*c);
      // The shadow has no trigger of its own: its key comes from the table's sequence.
      if (isAutoIncremento(c->getTipo()) && !sequence.isEmpty())
        coluna += QStringLiteral(" default nextval('%1')").arg(sequence);
      colunas << coluna;
    }
    conexao.Execute(QStringLiteral("create temporary table if not exists %1 (%2) on commit preserve rows")
                        .arg(nomeSql(t->getNome()), colunas.join(QStringLiteral(", "))));
  }
}

void criarTabelasTemporariasSessao(db::Connection& conexao) {
  const std::shared_ptr<const TDatabase> dicionario = dicionarioPublicado();
  if (!dicionario) return;
  if (!conexao.Query(QStringLiteral("select to_regclass('bancodados') is not null"))
           .rows.at(0)
           .at(0)
           .toBool())
    return;
  criarTabelasTemporarias(conexao, *dicionario);
}

}  // namespace kelpo::core
