// A database after its first start, on which a test builds the older shapes
// and rows the corrections meet and runs a step twice: the second run must
// change nothing.
#pragma once

#include "core/update/TAtualizacaoEstrutura.h"
#include "fixtures/PrimeiroInicioTeste.h"
#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

namespace kelpo::core::test {

class CorrecoesTeste : public kelpo::test::PrimeiroInicioTeste {
 protected:
  void SetUp() override {
    iniciar();
    ASSERT_FALSE(HasFatalFailure());
  }
  // The table takes rows with only the columns a test gives: no required
  // columns besides the key, no foreign keys, checks or other unique keys.
  // Its triggers stay (they fill identifiers) unless `semTriggers`.
  void solta(const QString& tabela, bool semTriggers = false) {
    c().Execute(QStringLiteral(R"(
do $$ declare r record; begin
  for r in select a.attname from pg_attribute a
            where a.attrelid = '%1'::regclass and a.attnum > 0 and a.attnotnull
              and not exists (select 1 from pg_index i
                               where i.indrelid = a.attrelid and i.indisprimary and a.attnum = any(i.indkey)) loop
    execute format('alter table %1 alter column %I drop not null', r.attname);
  end loop;
  for r in select conname from pg_constraint where conrelid = '%1'::regclass and contype in ('f', 'c', 'u') loop
    execute format('alter table %1 drop constraint %I', r.conname);
  end loop;
  for r in select i.indexrelid::regclass::text as nome from pg_index i
            where i.indrelid = '%1'::regclass and i.indisunique and not i.indisprimary loop
    execute format('drop index %s', r.nome);
  end loop;
end $$)")
                    .arg(tabela));
    if (semTriggers) c().Execute(QStringLiteral("alter table %1 disable trigger user").arg(tabela));
  }
  // Runs the registered step through the update's driver, as the schedule
  // does: a conversion runs once and is marked.
  QString executar(const QString& passo) {
    TAtualizacaoEstrutura atualizacao(c(), opcoes.pastaLogs);
    atualizacao.enfileirar(TFase::segunda, passo, QStringLiteral("99.0.0.0"));
    atualizacao.executarFila(nullptr);
    QFile f(QDir(opcoes.pastaLogs).filePath(QLatin1String(TAtualizacaoEstrutura::kArquivoLog)));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).trimmed().section(';', 2);
  }
};

}  // namespace kelpo::core::test
