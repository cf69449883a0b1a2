#include "core/update/MovimentacoesFixas.h"

#include "core/update/TDadosPadraoFolha.h"
#include "platform/db/Connection.h"

#include <QSet>

namespace kelpo::core {

using namespace Qt::StringLiterals;

void TDadosPadraoFolha::inserirMovimentacoesFixo(db::Connection& conexao) {
  if (tabelaExiste(conexao, u"tabela_movimentacoes"_s) && tabelaExiste(conexao, u"tabela_situacoes"_s)) {
    // A type whose situation the database lacks (a user who keeps only
    // situations of his own) is left out rather than stopping the fixed rows.
    QSet<QString> situacoes;
    for (const db::Row& r : conexao.Query(u"select codigo from tabela_situacoes"_s).rows)
      situacoes.insert(r[0].toString());
    TCargaPadrao carga = movimentacoesFixas();
    const int colunaSituacao = int(carga.colunas.indexOf(u"codSituacao"_s));
    std::erase_if(carga.linhas,
                  [&](const QStringList& linha) { return !situacoes.contains(linha[colunaSituacao]); });
    carregarPadrao(conexao, carga);

    conexao.Execute(
        u"update tabela_movimentacoes set codESocial = '41' where codigo = '51' and codESocial = '15'"_s);
    conexao.Execute(
        u"update tabela_movimentacoes set codESocial = '33' where codigo = '59' and "
        u"trim(coalesce(codESocial, "
        "'')) = ''"_s);
  }
  inserirModelosEmail(conexao);
}

}  // namespace kelpo::core
