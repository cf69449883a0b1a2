// A first start for the tests of one module's tables: what the database
// holds for the module's group, compared with what the dictionary declares,
// and rows written with only the columns a rule needs.
#pragma once

#include "core/dictionary/Database.h"
#include "fixtures/PrimeiroInicioTeste.h"

#include <gtest/gtest.h>

namespace kelpo::test {

class EsquemaModuloTeste : public PrimeiroInicioTeste {
 protected:
  struct Figuras {
    int tabelas = 0;
    int colunas = 0;
    int fks = 0;
    bool operator==(const Figuras&) const = default;
  };

  // The names the dictionary files under the group `sigla`, lower case.
  QStringList tabelasDoModulo(const QString& sigla) {
    QStringList tabelas;
    for (const core::TTabelasModulos& m : core::dicionarioPublicado()->tabelasModulos())
      if (m.NomeModulo == sigla)
        for (const QString& t : m.tabelas) tabelas << t.toLower();
    return tabelas;
  }

  // The tables, columns and foreign keys of `tabelas` in the database.
  Figuras noBanco(const QStringList& tabelas) {
    const QString lista = QStringLiteral("'%1'").arg(tabelas.join(QStringLiteral("','")));
    const QString filtro = QStringLiteral(
                               "c.relkind = 'r' and c.relnamespace = current_schema()::regnamespace "
                               "and c.relname in (%1)")
                               .arg(lista);
    return {texto(QStringLiteral("select count(*) from pg_class c where %1").arg(filtro)).toInt(),
            texto(QStringLiteral("select count(*) from pg_attribute a join pg_class c on c.oid = a.attrelid "
                                 "where %1 and a.attnum > 0 and not a.attisdropped")
                      .arg(filtro))
                .toInt(),
            texto(QStringLiteral("select count(*) from pg_constraint k join pg_class c on c.oid = k.conrelid "
                                 "where k.contype = 'f' and %1")
                      .arg(filtro))
                .toInt()};
  }

  // The same figures as the dictionary declares them.
  Figuras noDicionario(const QStringList& tabelas) {
    Figuras f;
    for (const QString& nome : tabelas) {
      const core::TTabela* t = core::dicionarioPublicado()->getTabela(nome);
      if (!t) continue;
      ++f.tabelas;
      f.colunas += int(t->getCampos().size());
      f.fks += int(t->getForeignKeys().size());
    }
    return f;
  }

  // Lets rows name only the columns a test needs: drops the other columns'
  // not-null rules and the tables' own triggers (audit, keys, history).
  void soltar(std::initializer_list<const char*> tabelas) {
    semObrigatorias(tabelas);
    for (const char* t : tabelas)
      c().Execute(QStringLiteral("alter table %1 disable trigger user").arg(QLatin1String(t)));
  }
  // The not-null rules only; the triggers stay.
  void semObrigatorias(std::initializer_list<const char*> tabelas) {
    for (const char* t : tabelas) {
      c().Execute(
          QStringLiteral(
              "do $$ declare r record; begin for r in select a.attname from pg_attribute a where "
              "a.attrelid = '%1'::regclass and a.attnum > 0 and a.attnotnull and not exists (select 1 "
              "from pg_index i where i.indrelid = a.attrelid and i.indisprimary and a.attnum = "
              "any(i.indkey)) loop execute format('alter table %1 alter column %I drop not null', "
              "r.attname); end loop; end $$")
              .arg(QLatin1String(t)));
      c().Execute(QStringLiteral("alter table %1 disable trigger user").arg(QLatin1String(t)));
    }
  }
};

}  // namespace kelpo::test
