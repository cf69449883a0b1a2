#include "core/update/PassosCorrecoes.h"

#include "core/update/CargaPadrao.h"

namespace kelpo::core::correcoes {

using namespace Qt::StringLiterals;

bool existem(db::Connection& conexao, std::initializer_list<const char*> tabelas) {
  for (const char* t : tabelas)
    if (!tabelaExiste(conexao, QString::fromLatin1(t))) return false;
  return true;
}

int64_t executarSe(db::Connection& conexao, std::initializer_list<const char*> tabelas, const QString& sql,
                   const db::Params& valores) {
  if (!existem(conexao, tabelas)) return 0;
  return conexao.Execute(sql, valores);
}

QString tabelaCitada(db::Connection& conexao, const QString& tabela) {
  const db::ResultSet r = conexao.Query(
      u"select quote_ident(relname) from pg_catalog.pg_class where relnamespace = "
      "current_schema()::regnamespace and relkind in ('r', 'p') and relname = lower(:t)"_s,
      {{u"t"_s, tabela}});
  return r.rows.empty() ? QString() : r.rows.front().at(0).toString();
}

void semTriggers(db::Connection& conexao, const QString& tabela, const std::function<void()>& trabalho) {
  const QString nome = tabelaCitada(conexao, tabela);
  // Only the triggers that are on now: one a setting keeps off stays off.
  QStringList ligados;
  if (!nome.isEmpty()) {
    const db::ResultSet r = conexao.Query(
        u"select quote_ident(tgname) from pg_catalog.pg_trigger where tgrelid = :t::regclass and not "
        "tgisinternal and tgenabled <> 'D' order by tgname"_s,
        {{u"t"_s, nome}});
    for (const db::Row& l : r.rows) ligados << l[0].toString();
  }
  for (const QString& t : ligados) conexao.Execute(u"alter table %1 disable trigger %2"_s.arg(nome, t));
  trabalho();
  for (const QString& t : ligados) conexao.Execute(u"alter table %1 enable trigger %2"_s.arg(nome, t));
}

bool ignorandoErro(db::Connection& conexao, const std::function<void()>& trabalho) {
  db::Savepoint ponto(conexao);
  try {
    trabalho();
    ponto.release();
    return true;
  } catch (const std::exception&) {
    ponto.rollback();
    return false;
  }
}

namespace {

int droparLista(db::Connection& conexao, const db::ResultSet& r) {
  for (const db::Row& linha : r.rows)
    conexao.Execute(u"drop trigger %1 on %2"_s.arg(linha[1].toString(), linha[0].toString()));
  return int(r.rows.size());
}

const QString kTriggersEsquema =
    u"select quote_ident(c.relname), quote_ident(t.tgname) from pg_catalog.pg_trigger t join "
    "pg_catalog.pg_class c on c.oid = t.tgrelid where c.relnamespace = current_schema()::regnamespace and "
    "not t.tgisinternal "_s;

}  // namespace

bool droparTrigger(db::Connection& conexao, const QString& nome) {
  return droparLista(conexao, conexao.Query(kTriggersEsquema + u"and lower(t.tgname) = lower(:n)"_s,
                                            {{u"n"_s, nome}})) > 0;
}

int droparTriggersComo(db::Connection& conexao, const QString& padrao, const QStringList& tabelas) {
  db::Params valores{{u"p"_s, padrao}};
  QString sql = kTriggersEsquema + u"and lower(t.tgname) like :p escape '\\'"_s;
  if (!tabelas.isEmpty()) {
    std::vector<rtl::Variant> nomes;
    for (const QString& t : tabelas) nomes.emplace_back(t.toLower());
    valores.setArray(u"tabelas"_s, nomes);
    sql += u" and c.relname = any(:tabelas)"_s;
  }
  return droparLista(conexao, conexao.Query(sql + u" order by 1, 2"_s, valores));
}

bool haLinhas(db::Connection& conexao, const QString& sql, const db::Params& valores) {
  return !conexao.Query(sql, valores).rows.empty();
}

}  // namespace kelpo::core::correcoes
