#include "core/sync/PrimeiroInicio.h"

#include "core/dictionary/EstruturaAbstract.h"
#include "core/dictionary/TabelaDdl.h"
#include "platform/db/Connection.h"

#include <QStringList>

namespace kelpo::core {

bool verificarPrimeiroInicio(TDBAnalyser& analisador) {
  if (analisador.tableExists(QStringLiteral("bancoDados"))) return false;
  // Half a structure would pass for a whole one on the next start (its
  // tables exist): a failure leaves the schema empty, to be built again.
  analisador.analyse(false, true, TAoFalhar::desfazerTudo);
  return true;
}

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
  if (!dbStruct) return;
  if (!conexao.Query(QStringLiteral("select to_regclass('bancodados') is not null"))
           .rows.at(0)
           .at(0)
           .toBool())
    return;
  criarTabelasTemporarias(conexao, dbStruct->Estrutura());
}

}  // namespace kelpo::core
