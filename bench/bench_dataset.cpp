// Reading and writing 100,000 rows through the db layer against bare libpq,
// on the cluster named by the PG* environment (scripts/db env). The scratch
// schema is dropped at the end.
#include "platform/db/Connection.h"
#include "platform/db/Query.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <QCoreApplication>

#include <malloc.h>

#include <cstdio>
#include <memory>

using namespace kelpo;

namespace {

constexpr int kRows = 100'000;
constexpr int kRowByRowRows = 10'000;

QString g_schema;
std::unique_ptr<db::Connection> g_conn;

db::ConnectionParams params() {
  db::ConnectionParams p;
  p.schema = g_schema;
  p.programName = QStringLiteral("bench_dataset");
  return p;
}

void setUp() {
  g_schema = QStringLiteral("bench_%1").arg(QCoreApplication::applicationPid());
  db::Connection admin(db::ConnectionParams{});
  admin.Execute(QStringLiteral("create schema %1").arg(g_schema));
  g_conn = std::make_unique<db::Connection>(params());
  const QString columns =
      QStringLiteral("(id bigint, nome varchar(60), valor numeric(15,2), data oracle.date, ativo bool)");
  g_conn->Execute(QStringLiteral("create table leitura ") + columns);
  g_conn->Execute(QStringLiteral("create table escrita ") + columns);
  g_conn->Execute(
      QStringLiteral(
          "insert into leitura select g, 'Nome da pessoa ' || g, g * 1.25, "
          "cast(timestamp '2024-01-01 08:30:00' + g * interval '1 minute' as oracle.date), g % 2 = 0 "
          "from generate_series(1, %1) g")
          .arg(kRows));
  g_conn->Execute(QStringLiteral("analyze leitura"));
}

void tearDown() {
  g_conn.reset();
  db::Connection admin(db::ConnectionParams{});
  admin.Execute(QStringLiteral("drop schema if exists %1 cascade").arg(g_schema));
}

const QString kSelect = QStringLiteral("select id, nome, valor, data, ativo from leitura");

void QueryOpenAndRead(benchmark::State& state) {
  for (auto _ : state) {
    db::Query q(*g_conn);
    q.SetSQL(kSelect);
    q.Open();
    db::Field& id = q.FieldByName("id");
    db::Field& nome = q.FieldByName("nome");
    db::Field& valor = q.FieldByName("valor");
    db::Field& data = q.FieldByName("data");
    db::Field& ativo = q.FieldByName("ativo");
    int64_t total = 0;
    for (q.First(); !q.Eof(); q.Next()) {
      total +=
          id.AsString().size() + nome.AsString().size() + data.AsString().size() + ativo.AsString().size();
      total += valor.AsString().size() + valor.AsCurrency().raw() % 7;
    }
    benchmark::DoNotOptimize(total);
  }
  state.counters["rows"] = kRows;
}

// The same fetch and walk, reading the stored values without formatting
// them: separates the layer's cost from the cost of the text conversions.
void QueryOpenAndWalk(benchmark::State& state) {
  for (auto _ : state) {
    db::Query q(*g_conn);
    q.SetSQL(kSelect);
    q.Open();
    int64_t nulls = 0;
    for (q.First(); !q.Eof(); q.Next())
      for (int f = 0; f < q.FieldCount(); ++f) nulls += q.Fields(f).IsNull();
    benchmark::DoNotOptimize(nulls);
  }
  state.counters["rows"] = kRows;
}

void LibpqExecAndGetValue(benchmark::State& state) {
  const QByteArray sql = kSelect.toUtf8();
  for (auto _ : state) {
    PGresult* r = PQexec(g_conn->handle(), sql.constData());
    if (PQresultStatus(r) != PGRES_TUPLES_OK) state.SkipWithError(PQresultErrorMessage(r));
    int64_t total = 0;
    const int rows = PQntuples(r);
    const int cols = PQnfields(r);
    for (int i = 0; i < rows; ++i)
      for (int c = 0; c < cols; ++c) total += PQgetlength(r, i, c) + PQgetvalue(r, i, c)[0];
    benchmark::DoNotOptimize(total);
    PQclear(r);
  }
  state.counters["rows"] = kRows;
}

// Heap held by an open result: the dataset (unread, then read through)
// against libpq's own PGresult of the same rows.
size_t heapInUse() {
  return mallinfo2().uordblks;
}

void OpenResultMemory(benchmark::State& state) {
  const QByteArray sql = kSelect.toUtf8();
  for (auto _ : state) {
    size_t before = heapInUse();
    PGresult* r = PQexec(g_conn->handle(), sql.constData());
    const double libpq = double(heapInUse() - before);
    PQclear(r);
    before = heapInUse();
    db::Query q(*g_conn);
    q.SetSQL(kSelect);
    q.Open();
    const double opened = double(heapInUse() - before);
    for (q.First(); !q.Eof(); q.Next()) benchmark::DoNotOptimize(q.Fields(0).Value());
    const double read = double(heapInUse() - before);
    state.counters["libpq_MB"] = libpq / 1e6;
    state.counters["open_x"] = opened / libpq;
    state.counters["read_x"] = read / libpq;
  }
}

std::vector<db::Row> rowsToWrite(int count) {
  std::vector<db::Row> rows;
  rows.reserve(size_t(count));
  for (int i = 1; i <= count; ++i)
    rows.push_back({rtl::Variant(int64_t(i)), rtl::Variant(QStringLiteral("Nome %1").arg(i)),
                    rtl::Variant(rtl::Currency::fromRaw(int64_t(i) * 12500)),
                    rtl::Variant::fromDateTime(rtl::TDateTime(45292.0 + i / 1440.0)),
                    rtl::Variant(i % 2 == 0)});
  return rows;
}

void BulkInsertCopy(benchmark::State& state) {
  const std::vector<db::Row> rows = rowsToWrite(kRows);
  const QStringList columns{"id", "nome", "valor", "data", "ativo"};
  for (auto _ : state) {
    state.PauseTiming();
    g_conn->Execute(QStringLiteral("truncate escrita"));
    state.ResumeTiming();
    g_conn->BulkInsert(QStringLiteral("escrita"), columns, rows);
  }
  state.counters["rows"] = kRows;
  state.counters["per_row"] =
      benchmark::Counter(kRows, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void RowByRowInsert(benchmark::State& state) {
  const std::vector<db::Row> rows = rowsToWrite(kRowByRowRows);
  const QString sql = QStringLiteral(
      "insert into escrita (id, nome, valor, data, ativo) values (:id, :nome, :valor, :data, :ativo)");
  for (auto _ : state) {
    state.PauseTiming();
    g_conn->Execute(QStringLiteral("truncate escrita"));
    state.ResumeTiming();
    g_conn->BeginTrans();
    for (const db::Row& r : rows) {
      db::Params p;
      p.set("id", r[0]).set("nome", r[1]).set("valor", r[2]).set("data", r[3]).set("ativo", r[4]);
      g_conn->Execute(sql, p);
    }
    g_conn->CommitTrans();
  }
  state.counters["rows"] = kRowByRowRows;
  state.counters["per_row"] = benchmark::Counter(
      kRowByRowRows, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(QueryOpenAndRead)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(QueryOpenAndWalk)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(LibpqExecAndGetValue)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(OpenResultMemory)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BulkInsertCopy)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(RowByRowInsert)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  std::printf(
      "Reads: %d rows. BulkInsert (COPY): %d rows. Row-by-row parameterised inserts: %d rows in one "
      "transaction; compare their per_row times (seconds per row).\n",
      kRows, kRows, kRowByRowRows);
  setUp();
  benchmark::RunSpecifiedBenchmarks();
  tearDown();
  benchmark::Shutdown();
  return 0;
}
