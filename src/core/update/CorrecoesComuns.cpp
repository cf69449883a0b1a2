#include "core/update/CorrecoesComuns.h"

#include "core/update/CargaPadrao.h"
#include "platform/db/Connection.h"

namespace kelpo::core::correcoes {

using namespace Qt::StringLiterals;

bool existem(db::Connection& conexao, const QStringList& objetos) {
  for (const QString& o : objetos) {
    const QString tabela = o.section(u'.', 0, 0);
    const QString coluna = o.section(u'.', 1);
    if (coluna.isEmpty() ? !tabelaExiste(conexao, tabela) : !colunaExiste(conexao, tabela, coluna))
      return false;
  }
  return true;
}

int64_t executarSe(db::Connection& conexao, const QStringList& objetos, const QString& sql,
                   const db::Params& params) {
  if (!existem(conexao, objetos)) return 0;
  return conexao.Execute(sql, params);
}

QString trigger(db::Connection& conexao, const QString& nome, const QString& tabela) {
  const db::ResultSet r = conexao.Query(
      u"select t.tgname from pg_catalog.pg_trigger t join pg_catalog.pg_class c on c.oid = t.tgrelid "
      "where c.relnamespace = current_schema()::regnamespace and not t.tgisinternal "
      "and lower(t.tgname) = lower(:nome) and (:tabela = '' or c.relname = lower(:tabela))"_s,
      {{u"nome"_s, nome}, {u"tabela"_s, tabela}});
  return r.rows.empty() ? QString() : r.rows[0][0].toString();
}

void removerTrigger(db::Connection& conexao, const QString& nome) {
  const db::ResultSet r = conexao.Query(
      u"select quote_ident(t.tgname), quote_ident(c.relname) from pg_catalog.pg_trigger t "
      "join pg_catalog.pg_class c on c.oid = t.tgrelid where c.relnamespace = current_schema()::regnamespace "
      "and not t.tgisinternal and lower(t.tgname) = lower(:nome)"_s,
      {{u"nome"_s, nome}});
  for (const db::Row& l : r.rows)
    conexao.Execute(u"drop trigger %1 on %2"_s.arg(l[0].toString(), l[1].toString()));
}

void semTriggers(db::Connection& conexao, const QString& tabela, const QStringList& triggers,
                 const std::function<void()>& trabalho) {
  if (!tabelaExiste(conexao, tabela)) return;
  QStringList alvos;
  if (triggers.isEmpty()) {
    alvos << u"user"_s;
  } else {
    for (const QString& t : triggers) {
      const QString nome = trigger(conexao, t, tabela);
      if (!nome.isEmpty()) alvos << u"\"%1\""_s.arg(QString(nome).replace(u'"', u"\"\""_s));
    }
  }
  const QString alvo = u"alter table %1 %2 trigger %3"_s;
  for (const QString& t : alvos) conexao.Execute(alvo.arg(tabela.toLower(), u"disable"_s, t));
  trabalho();
  for (const QString& t : alvos) conexao.Execute(alvo.arg(tabela.toLower(), u"enable"_s, t));
}

bool tentar(db::Connection& conexao, const std::function<void()>& trabalho) {
  db::Savepoint ponto(conexao);
  try {
    trabalho();
    ponto.release();
    return true;
  } catch (const std::exception&) {
    return false;  // the savepoint's destructor undoes the work
  }
}

}  // namespace kelpo::core::correcoes
