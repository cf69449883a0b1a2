// The audit log viewer's searches over 1,000,000 entries with three lines
// each, spread over a year: the facet lists of one month, the count and the
// last page of that month, and two keywords over the whole year. Runs on the
// cluster named by the PG* environment (scripts/db env); the scratch schema
// is dropped at the end.
#include "platform/db/Connection.h"
#include "ui/audit/uConsultaLog.h"

#include "ExecucaoBench.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>

#include <cstdio>
#include <memory>

using namespace kelpo;
using namespace kelpo::ui;

namespace {

QString g_schema;
std::unique_ptr<db::Connection> g_conn;

void setUp() {
  g_schema = QStringLiteral("bench_log_%1").arg(QCoreApplication::applicationPid());
  db::Connection admin(db::ConnectionParams{});
  admin.Execute(QStringLiteral("create schema %1").arg(g_schema));
  db::ConnectionParams p;
  p.schema = g_schema;
  p.programName = QStringLiteral("bench_log_viewer");
  g_conn = std::make_unique<db::Connection>(p);
  // The declared tables with their indexes.
  g_conn->Execute(QStringLiteral(
      "create table log_ocorrencias (id serial primary key, usuario varchar(70), datahora timestamp not null,"
      " operacao varchar(50), sistema varchar(70), tabela varchar(64), chave varchar(255),"
      " formulario varchar(100), versao varchar(70), maquina varchar(70), ip varchar(70));"
      "create table log_detalhes (id serial primary key, idlog int not null references log_ocorrencias on "
      "delete "
      "cascade, campo varchar(64), valorantigo varchar(255), valornovo varchar(255));"
      "insert into log_ocorrencias (usuario, datahora, operacao, sistema, tabela, chave, formulario, versao, "
      "maquina, ip) select 'usuario' || (g % 40), timestamp '2024-01-01' + (g * interval '31 seconds'),"
      " (array['INC','ALT','EXC','ACE'])[1 + g % 4], (array['Torvik.Torvik','FP','PTE','GPE'])[1 + g % 4],"
      " 'tabela_' || (g % 120), g::text, 'TForm' || (g % 200), '3.' || (g % 12), 'estacao' || (g % 60),"
      " '10.0.' || (g % 7) || '.' || (g % 250) from generate_series(1, 1000000) g;"
      "insert into log_detalhes (idlog, campo, valorantigo, valornovo) select o.id, 'campo' || k,"
      " 'antigo ' || (o.id * k % 9973), 'novo ' || (o.id * k % 7919) from log_ocorrencias o,"
      " generate_series(1, 3) k;"
      "create index on log_detalhes (idlog);"
      "create index on log_ocorrencias (usuario); create index on log_ocorrencias (datahora);"
      "create index on log_ocorrencias (operacao); create index on log_ocorrencias (sistema);"
      "create index on log_ocorrencias (tabela); create index on log_ocorrencias (chave);"
      "create index on log_ocorrencias (formulario); create index on log_ocorrencias (versao);"
      "create index on log_ocorrencias (maquina); create index on log_ocorrencias (ip);"
      "analyze log_ocorrencias; analyze log_detalhes"));
  std::printf("log: 1000000 entries, 3000000 lines\n");
}

void tearDown() {
  g_conn.reset();
  db::Connection admin(db::ConnectionParams{});
  admin.Execute(QStringLiteral("drop schema if exists %1 cascade").arg(g_schema));
}

TFiltroLog mes() {
  TFiltroLog f;
  f.dataInicial = QDate(2024, 3, 1);
  f.dataFinal = QDate(2024, 3, 31);
  return f;
}

void Facetas(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(consultarFacetasLog(*g_conn, mes()).rows.size());
}
BENCHMARK(Facetas)->Unit(benchmark::kMillisecond)->UseRealTime();

void ContagemEUltimaPagina(benchmark::State& state) {
  for (auto _ : state) {
    const TPaginaLog p = consultarOcorrenciasLog(*g_conn, mes(), 1000000);
    state.counters["entradas"] = double(p.total);
  }
}
BENCHMARK(ContagemEUltimaPagina)->Unit(benchmark::kMillisecond)->UseRealTime();

void DuasPalavrasChave(benchmark::State& state) {
  TFiltroLog f = mes();
  f.dataInicial = QDate(2024, 1, 1);
  f.dataFinal = QDate(2024, 12, 31);
  f.palavraChave = QStringLiteral("usuario7;novo 42");
  for (auto _ : state) {
    const TPaginaLog p = consultarOcorrenciasLog(*g_conn, f, 1);
    state.counters["entradas"] = double(p.total);
  }
}
BENCHMARK(DuasPalavrasChave)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return kelpo::bench::executarBenchmarks(argc, argv, &setUp, &tearDown);
}
