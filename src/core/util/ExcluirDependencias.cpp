#include "core/util/ExcluirDependencias.h"

#include "core/base/Contexto.h"
#include "core/base/Ganchos.h"
#include "core/base/Ocorrencias.h"
#include "core/db/uConnection.h"
#include "core/dictionary/Database.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "core/dictionary/Tabela.h"
#include "core/history/uTabelasHistoricas.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"

namespace kelpo::core {

namespace {

QString linha(const TTabelaDependente& d) {
  return d.tablename + QStringLiteral(", ") + d.descricao + QStringLiteral(", ") +
         QString::number(d.qtde_dependencias) + QStringLiteral(" registro(s)");
}

TListaOcorrencias linhas(const TTabelasDependentes& deps) {
  TListaOcorrencias l;
  for (const TTabelaDependente& d : deps) l.append({linha(d), {}});
  return l;
}

// Names come from the dictionary, never from the user; quoted all the same.
int64_t apagar(db::Connection& c, const QString& tabela, const QString& campo, const QString& chave) {
  return c.Execute(
      QStringLiteral("delete from %1 where %2 = :chave").arg(db::quoteName(tabela), db::quoteName(campo)),
      db::Params{{QStringLiteral("chave"), chave}});
}

}  // namespace

TTabelasDependentes listarDependencias(const QString& tabela, const QString& chave) {
  TTabelasDependentes deps;
  const auto dic = dicionarioPublicado();
  if (!dic) return deps;
  db::Connection& c = getConnection();
  for (const TTabela* t : dic->getTabelas()) {
    for (const TForeignKey& fk : t->getForeignKeys()) {
      if (!fk.Referencia.Tabela || fk.Campos.isEmpty() ||
          fk.Referencia.Tabela->getNome().compare(tabela, Qt::CaseInsensitive) != 0)
        continue;
      const QString campo = fk.Campos.first().toLower();
      const db::ResultSet r = c.Query(QStringLiteral("select count(*) from %1 where %2 = :chave")
                                          .arg(db::quoteName(t->getNome()), db::quoteName(campo)),
                                      db::Params{{QStringLiteral("chave"), chave}});
      const int n = r.rows.empty() ? 0 : int(r.rows[0][0].toInt64());
      if (n > 0) deps.push_back({t->getNome(), t->getDescricao(), campo, n});
    }
  }
  return deps;
}

bool ExcluirDependencias(const QString& tabela, const QString& chave, const QString& formulario,
                         bool excluir) {
  TTabelasDependentes deps = listarDependencias(tabela, chave);
  if (deps.empty()) return false;
  const TListaOcorrencias lista = linhas(deps);

  if (!excluir) {
    if (perguntar(
            QStringLiteral(
                "O registro não pode ser excluído, pois possui dependência(s).\n\nDeseja visualizar a(s) "
                "dependência(s)?"),
            QStringLiteral("Exclusão inválida"), TResposta::Nao) == TResposta::Sim)
      mostrarOcorrencias(&lista, nullptr, nullptr, QStringLiteral("Lista de dependências"));
    return false;
  }
  if (perguntar(QStringLiteral("O registro possui dependências.\n\nDeseja excluir todas as dependências?"),
                QStringLiteral("Exclusão com dependência(s)"), TResposta::Nao) != TResposta::Sim)
    return false;
  if (!mostrarOcorrencias(nullptr, &lista, nullptr, QStringLiteral("Dependências que serão excluídas!")))
    return false;

  db::Connection& c = getConnection();
  // The whole work under one savepoint (a transaction of its own when the
  // caller has none): a final failure leaves every row where it was, also
  // inside the caller's transaction.
  db::Savepoint tudo(c);
  // Equipment requisitions keep their history without the person.
  if (!c.Query(QStringLiteral("select to_regclass('smt_epi_requisicoes')")).rows[0][0].isNull()) {
    c.Execute(QStringLiteral("update smt_epi_requisicoes set idPessoa = null where idPessoa = :chave"),
              db::Params{{QStringLiteral("chave"), chave}});
    c.Execute(
        QStringLiteral("update smt_epi_requisicoes set idRequisitante = null where idRequisitante = :chave"),
        db::Params{{QStringLiteral("chave"), chave}});
  }

  std::vector<QString> excluidas;
  QStringList falhas;
  bool apagou = true;
  while (apagou && !deps.empty()) {
    apagou = false;
    for (int i = int(deps.size()) - 1; i >= 0; --i) {
      const TTabelaDependente d = deps[size_t(i)];
      db::Savepoint passo(c);  // a failed statement leaves the pass usable
      try {
        if (d.tablename.compare(QLatin1String("func_pensionistas"), Qt::CaseInsensitive) == 0) {
          const db::ResultSet r =
              c.Query(QStringLiteral("select id from func_pensionistas where idPessoa = :chave limit 1"),
                      db::Params{{QStringLiteral("chave"), chave}});
          if (!r.rows.empty())
            c.Execute(QStringLiteral("delete from func_pensionistas_eventos where idpensionista = :id"),
                      db::Params{{QStringLiteral("id"), r.rows[0][0]}});
        }
        apagar(c, d.tablename, d.campo_referencia, chave);
        for (const TTabelaHistoricaNome& h : TABELAS_HISTORICAS())
          if (h.tabelaOriginal.compare(d.tablename, Qt::CaseInsensitive) == 0)
            apagar(c, h.tabelaHistorica, d.campo_referencia, chave);
        passo.release();
        excluidas.push_back(d.tablename);
        deps.erase(deps.begin() + i);
        apagou = true;
      } catch (const std::exception& e) {
        const QString falha = d.tablename + QStringLiteral(", ") + d.descricao + QStringLiteral("\n\n") +
                              QString::fromUtf8(e.what()) + u'\n';
        if (!falhas.contains(falha)) falhas << falha;
      }
    }
  }

  if (!deps.empty()) {
    tudo.rollback();
    TListaOcorrencias erros;
    for (const QString& f : falhas) erros.append({f, {}});
    mostrarOcorrencias(&erros, nullptr, nullptr,
                       QStringLiteral("Não foi possível excluir todas as dependências"));
    return false;
  }
  tudo.release();
  if (const auto log = ganchos().obter<TLogExclusao>(); log && log->gravar)
    for (const QString& t : excluidas) log->gravar(t, chave, formulario);
  return true;
}

}  // namespace kelpo::core
