#include "core/sync/SincronizacaoTabela.h"

#include "core/dictionary/Database.h"
#include "core/dictionary/TabelaDdl.h"
#include "core/dictionary/View.h"
#include "core/sync/TDBPostgresAnalyser.h"
#include "platform/db/Connection.h"

#include <QSet>

namespace kelpo::core {

QStringList sincronizarTabela(db::Connection& conexao, const TDatabase& dicionario, const QString& tabela) {
  TTabela* t = dicionario.getTabela(tabela);
  if (!t) return {};
  // The views of the dictionary built directly on the table.
  QSet<QString> dependentes;
  for (const db::Row& r :
       conexao
           .Query(QStringLiteral(
                      "select distinct v.relname::text from pg_depend d join pg_rewrite w on w.oid = d.objid "
                      "join pg_class v on v.oid = w.ev_class where d.classid = 'pg_rewrite'::regclass "
                      "and d.refobjid = to_regclass(:t) and v.oid <> d.refobjid"),
                  {{QStringLiteral("t"), nomeSql(t->getNome())}})
           .rows)
    dependentes.insert(r.at(0).toString().toLower());
  std::vector<TView*> views;
  for (TView* v : dicionario.getViews())
    if (dependentes.contains(v->getNome().toLower())) views.push_back(v);
  for (auto it = views.rbegin(); it != views.rend(); ++it)
    conexao.Execute(QStringLiteral("drop view if exists ") + nomeSql((*it)->getNome()));

  TDBPostgresAnalyser analisador(conexao, &dicionario);
  analisador.analyse(t);
  for (TView* v : views) conexao.Execute(viewSql(*v));
  QStringList avisos;
  for (const QString& l : analisador.Ocorrencias())
    if (!l.trimmed().isEmpty()) avisos << l.trimmed();
  return avisos;
}

}  // namespace kelpo::core
