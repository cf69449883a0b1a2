#include "core/update/CorrecoesComuns.h"

#include "core/update/CargaPadrao.h"
#include "platform/db/Connection.h"

#include <vector>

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

QString tabelaCitada(db::Connection& conexao, const QString& tabela) {
  const db::ResultSet r = conexao.Query(
      u"select quote_ident(relname) from pg_catalog.pg_class where relnamespace = "
      "current_schema()::regnamespace and relkind in ('r', 'p') and relname = lower(:t)"_s,
      {{u"t"_s, tabela}});
  return r.rows.empty() ? QString() : r.rows.front().at(0).toString();
}

void semTriggers(db::Connection& conexao, const QString& tabela, const QStringList& triggers,
                 const std::function<void()>& trabalho) {
  const QString nome = tabelaCitada(conexao, tabela);
  if (nome.isEmpty()) return;
  db::Params valores{{u"t"_s, nome}};
  QString sql =
      u"select quote_ident(tgname) from pg_catalog.pg_trigger where tgrelid = :t::regclass and not "
      "tgisinternal and tgenabled <> 'D'"_s;  // only the triggers that are on now
  if (!triggers.isEmpty()) {
    std::vector<rtl::Variant> nomes;
    for (const QString& t : triggers) nomes.emplace_back(t.toLower());
    valores.setArray(u"nomes"_s, nomes);
    sql += u" and lower(tgname) = any(:nomes)"_s;
  }
  const db::ResultSet r = conexao.Query(sql + u" order by tgname"_s, valores);
  QStringList ligados;
  for (const db::Row& l : r.rows) ligados << l[0].toString();
  for (const QString& t : ligados) conexao.Execute(u"alter table %1 disable trigger %2"_s.arg(nome, t));
  trabalho();
  for (const QString& t : ligados) conexao.Execute(u"alter table %1 enable trigger %2"_s.arg(nome, t));
}

void semTriggers(db::Connection& conexao, const QString& tabela, const std::function<void()>& trabalho) {
  if (tabelaCitada(conexao, tabela).isEmpty()) {
    trabalho();
    return;
  }
  semTriggers(conexao, tabela, {}, trabalho);
}

namespace {

int removerLista(db::Connection& conexao, const db::ResultSet& r) {
  for (const db::Row& linha : r.rows)
    conexao.Execute(u"drop trigger %1 on %2"_s.arg(linha[1].toString(), linha[0].toString()));
  return int(r.rows.size());
}

const QString kTriggersEsquema =
    u"select quote_ident(c.relname), quote_ident(t.tgname) from pg_catalog.pg_trigger t join "
    "pg_catalog.pg_class c on c.oid = t.tgrelid where c.relnamespace = current_schema()::regnamespace and "
    "not t.tgisinternal "_s;

}  // namespace

bool removerTrigger(db::Connection& conexao, const QString& nome) {
  return removerLista(conexao, conexao.Query(kTriggersEsquema + u"and lower(t.tgname) = lower(:n)"_s,
                                             {{u"n"_s, nome}})) > 0;
}

int removerTriggersComo(db::Connection& conexao, const QString& padrao, const QStringList& tabelas) {
  db::Params valores{{u"p"_s, padrao}};
  QString sql = kTriggersEsquema + u"and lower(t.tgname) like :p escape '\\'"_s;
  if (!tabelas.isEmpty()) {
    std::vector<rtl::Variant> nomes;
    for (const QString& t : tabelas) nomes.emplace_back(t.toLower());
    valores.setArray(u"tabelas"_s, nomes);
    sql += u" and c.relname = any(:tabelas)"_s;
  }
  return removerLista(conexao, conexao.Query(sql + u" order by 1, 2"_s, valores));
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

bool haLinhas(db::Connection& conexao, const QString& sql, const db::Params& valores) {
  return !conexao.Query(sql, valores).rows.empty();
}

}  // namespace kelpo::core::correcoes
