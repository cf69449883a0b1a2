// The stored code the program's own first start creates, the packages'
// included: the checker finds no error in any routine, and every table with
// a trigger takes an insert, an update and a delete that fire it. Each
// failure names its routine or table.
#include "core/base/CodigosSistema.h"
#include "core/schema/ManutencaoLog.h"
#include "fixtures/PrimeiroInicioTeste.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/TabelasPacotes.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/SqlQuote.h"

#include <gtest/gtest.h>
#include <optional>

namespace kelpo::core {
namespace {

// Errors that the minimal rows explain: the trigger ran and judged the data
// (a refusal, a lookup that found nothing, a constraint).
bool recusaDosDados(const QString& sqlState) {
  return sqlState.startsWith(QLatin1String("P0")) || sqlState.startsWith(QLatin1String("22")) ||
         sqlState.startsWith(QLatin1String("23"));
}

class RotinasPrimeiroInicio : public test::PrimeiroInicioTeste {
 protected:
  void SetUp() override {
    iniciar();
    if (HasFatalFailure()) return;
    // A logged-in session: the audit triggers read who works from its table.
    TManutencaoLog::atualizar({QStringLiteral("TESTE"), MODULO_GERAL, QStringLiteral("1"), QString()}, c());
  }

  QStringList coluna(const QString& sql) {
    QStringList out;
    for (const db::Row& r : c().Query(sql).rows) out << r.at(0).toString();
    return out;
  }
};

TEST_F(RotinasPrimeiroInicio, TheCheckerFindsNoErrorInAnyRoutine) {
  // The packages also read tables and columns of modules no one declares
  // yet: those stand in as the package tests make them, beside the tables
  // the first start made.
  auto existe = [&](const QString& tabela) {
    return c()
        .Query(QStringLiteral("select to_regclass(:t) is not null"), {{"t", tabela}})
        .rows.at(0)
        .at(0)
        .toBool();
  };
  QStringList declaradas;
  for (auto it = test::colunasNaoDeclaradas().cbegin(); it != test::colunasNaoDeclaradas().cend(); ++it)
    if (existe(it.key())) declaradas << it.value();
  for (auto it = test::tabelasNaoDeclaradas().cbegin(); it != test::tabelasNaoDeclaradas().cend(); ++it)
    if (!existe(it.key())) c().Execute(it.value());
  for (const QString& colunas : declaradas) c().Execute(colunas);

  // Trigger functions are checked against each table that uses them.
  const QStringList erros = coluna(QStringLiteral(R"(
with alvos as (
  select p.oid as rotina, t.tgrelid as tabela
    from pg_trigger t
    join pg_class c on c.oid = t.tgrelid
    join pg_proc p on p.oid = t.tgfoid
   where c.relnamespace = current_schema()::regnamespace and not t.tgisinternal
  union
  select p.oid, 0
    from pg_proc p
    join pg_namespace n on n.oid = p.pronamespace
   where (n.oid = current_schema()::regnamespace or n.nspname like 'pck\_kelpo\_%')
     and p.prorettype <> 'trigger'::regtype)
select concat(a.rotina::regproc, case when a.tabela <> 0 then concat(' on ', a.tabela::regclass) end,
              ': line ', r.lineno, ': ', r.sqlstate, ' ', r.message)
  from alvos a
  join pg_proc p on p.oid = a.rotina
  join pg_language l on l.oid = p.prolang and l.lanname = 'plpgsql'
  cross join lateral plpgsql_check_function_tb(a.rotina, a.tabela, fatal_errors => false) r
 where r.level = 'error'
 order by 1)"));
  EXPECT_TRUE(erros.isEmpty()) << erros.join('\n');

  // The check covered something: the audit and database triggers at least,
  // and the routines of every package.
  EXPECT_GT(coluna(QStringLiteral("select count(*) from pg_proc p join pg_language l on l.oid = p.prolang "
                                  "where l.lanname = 'plpgsql' and p.pronamespace = "
                                  "current_schema()::regnamespace"))
                .value(0)
                .toInt(),
            50);
  EXPECT_EQ(coluna(QStringLiteral(R"(
select n.nspname || ' ' || (count(p.oid) > 0)
  from pg_namespace n
  left join pg_proc p on p.pronamespace = n.oid
   and p.prolang = (select oid from pg_language where lanname = 'plpgsql')
 where n.nspname like 'pck\_kelpo\_%'
 group by n.nspname
 order by 1)"))
                .join(','),
            "pck_kelpo_brenn true,pck_kelpo_calculos true,pck_kelpo_esocial true,pck_kelpo_ponto true,"
            "pck_kelpo_util true");
}

TEST_F(RotinasPrimeiroInicio, EveryTableWithATriggerTakesAWriteThatFiresIt) {
  db::Connection& c = this->c();
  // Only the keys stay: the rows below need no parent and no other value.
  c.Execute(QStringLiteral(R"(
do $$
declare r record;
begin
  for r in select k.conrelid::regclass as tabela, k.conname
             from pg_constraint k
            where k.connamespace = current_schema()::regnamespace and k.contype in ('f', 'c') loop
    execute format('alter table %s drop constraint %I', r.tabela, r.conname);
  end loop;
  for r in select a.attrelid::regclass as tabela, a.attname
             from pg_attribute a
             join pg_class c on c.oid = a.attrelid
            where c.relnamespace = current_schema()::regnamespace and c.relkind = 'r'
              and a.attnum > 0 and a.attnotnull and not a.attisdropped
              and not exists (select 1 from pg_index i
                               where i.indrelid = c.oid and i.indisprimary and a.attnum = any(i.indkey)) loop
    execute format('alter table %s alter column %I drop not null', r.tabela, r.attname);
  end loop;
end $$)"));

  // Per table: a row whose every column holds a plain value of its type, so
  // that the lookups of one table's triggers find the rows of the others,
  // and an update that sets every column to itself.
  struct Tabela {
    QString nome, insercao, atualizacao;
    bool comTrigger = false;
  };
  std::vector<Tabela> tabelas;
  for (const db::Row& r : c.Query(QStringLiteral(R"(
select c.relname,
       format('insert into %I (%s) values (%s)', c.relname,
              string_agg(quote_ident(a.attname), ', ' order by a.attnum),
              string_agg(case t.typcategory when 'N' then '1' when 'D' then '''2024-01-01'''
                                            when 'B' then 'true' when 'A' then '''{}'''
                                            when 'T' then '''1 day''' else '''1''' end
                         || '::' || format_type(a.atttypid, a.atttypmod), ', ' order by a.attnum)),
       format('update %I set %s', c.relname, string_agg(format('%1$I = %1$I', a.attname), ', ')),
       exists (select 1 from pg_trigger g where g.tgrelid = c.oid and not g.tgisinternal)
  from pg_class c
  join pg_attribute a on a.attrelid = c.oid and a.attnum > 0 and not a.attisdropped and a.attgenerated = ''
  join pg_type t on t.oid = a.atttypid
 where c.relnamespace = current_schema()::regnamespace and c.relkind = 'r'
 group by c.oid, c.relname
 order by c.relname)"))
                              .rows)
    tabelas.push_back({r.at(0).toString(), r.at(1).toString(), r.at(2).toString(), r.at(3).toBool()});

  QStringList falhas;
  // One statement under a savepoint; null when it failed.
  auto executar = [&](const Tabela& t, const char* passo, const QString& sql) -> std::optional<int64_t> {
    db::Savepoint sp(c);
    try {
      const int64_t n = c.Execute(sql, {});
      sp.release();
      return n;
    } catch (const db::EDatabaseError& e) {
      if (!recusaDosDados(e.sqlState()))
        falhas
            << QStringLiteral("%1: %2: %3 %4").arg(t.nome, QLatin1String(passo), e.sqlState(), e.Message());
      return std::nullopt;
    }
  };

  c.BeginTrans();
  for (const Tabela& t : tabelas) {
    c.Execute(QStringLiteral("alter table %1 disable trigger user").arg(db::quoteName(t.nome)));
    executar(t, "row without triggers", t.insercao);
    c.Execute(QStringLiteral("alter table %1 enable trigger user").arg(db::quoteName(t.nome)));
  }
  // Keys drawn from sequences stay clear of the rows above.
  c.Execute(QStringLiteral(
      "select setval(c.oid, 1000) from pg_class c where c.relnamespace = current_schema()::regnamespace "
      "and c.relkind = 'S'"));
  int comTrigger = 0;
  for (const Tabela& t : tabelas) {
    if (!t.comTrigger) continue;
    ++comTrigger;
    // Each table on its own: what one table's triggers write stays out of the next.
    db::Savepoint sp(c);
    const bool vazia =
        c.Query(QStringLiteral("select 1 from %1 limit 1").arg(db::quoteName(t.nome))).rows.empty();
    if (vazia) executar(t, "insert", t.insercao);
    const std::optional<int64_t> alteradas = executar(t, "update", t.atualizacao);
    if (alteradas && *alteradas < 1) falhas << t.nome + QStringLiteral(": update: no row");
    executar(t, "delete", QStringLiteral("delete from %1").arg(db::quoteName(t.nome)));
    if (!vazia) executar(t, "insert", t.insercao);
  }
  c.RollbackTrans();
  EXPECT_GT(comTrigger, 50);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join('\n');
}

}  // namespace
}  // namespace kelpo::core
