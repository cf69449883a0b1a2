// What the correction tests share on top of a started database.
#pragma once

#include "fixtures/PrimeiroInicioTeste.h"

namespace kelpo::test {

class CorrecoesTeste : public PrimeiroInicioTeste {
 protected:
  void SetUp() override {
    iniciar();
    ASSERT_FALSE(HasFatalFailure());
  }
  // As soChaves, with the key numbering left on, so that rows a step
  // inserts get their identifier as in a live database.
  void soChavesNumeradas(const QString& tabela) {
    soChaves(tabela);
    c().Execute(QStringLiteral(R"(
do $$ declare r record; begin
  for r in select t.tgname from pg_trigger t join pg_proc p on p.oid = t.tgfoid
            where t.tgrelid = '%1'::regclass and p.prosrc like '%nextval%' loop
    execute format('alter table %1 enable trigger %I', r.tgname);
  end loop;
end $$)")
                    .arg(tabela));
  }
  // People with these identifiers, for the keys that refer to them.
  void pessoas(const QString& ids) {
    soChaves(QStringLiteral("pessoas"));
    c().Execute(QStringLiteral("insert into pessoas (id) select unnest(array[%1])").arg(ids));
  }
};

}  // namespace kelpo::test
