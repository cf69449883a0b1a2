// The synchroniser at full schema size: the declared dictionary with the
// eSocial staging structure, padded with synthetic staging-shaped tables to
// 1,500 tables; one first start on an empty schema, then full runs that
// find nothing to change. Runs on the cluster named by the PG* environment
// (scripts/db env); the scratch schema is dropped at the end.
#include "core/base/Ganchos.h"
#include "core/esocial_staging/EstruturaESocial.h"
#include "core/schema/EstruturaTorvik.h"
#include "core/schema/RegistroObjetosBanco.h"
#include "core/sync/PrimeiroInicio.h"
#include "core/sync/TDBPostgresAnalyser.h"
#include "platform/db/Connection.h"

#include "ExecucaoBench.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>

#include <cstdio>
#include <memory>

using namespace kelpo;
using namespace kelpo::core;

namespace {

constexpr int kTabelas = 1500;

QString g_schema;
std::unique_ptr<db::Connection> g_conn;
std::unique_ptr<TEstruturaTorvik> g_estrutura;

// A master-and-detail pair shaped like the staging tables: control columns,
// a tree of node columns, a link column with its unique key and the detail's
// cascading key; every third pair keeps its audit log.
void preencher(TDatabase& db) {
  for (int n = 0; int(db.getTabelas().size()) < kTabelas; ++n) {
    const QString mestre = QStringLiteral("sb_%1_0_v").arg(n);
    auto m = std::make_unique<TTabela>(mestre, QStringLiteral("Mestre sintético"));
    esocial::TEstrutura_eSocial staging(db);
    staging.addCamposMestre(*m, QStringLiteral("pessoas"));
    m->addCampo(std::make_unique<TCampo>("eSocial", "eSocial", tcInt, tcNull, QString(),
                                         TCampoExtras{{}, {}, {}, tcGrupo}));
    for (int i = 0; i < 12; ++i)
      m->addCampo(std::make_unique<TCampo>(QStringLiteral("no_%1").arg(i), QStringLiteral("no"), tcVarchar,
                                           30, tcNull, QString(),
                                           TCampoExtras{{}, {}, "eSocial", tcElemento}));
    m->addCampo(std::make_unique<TCampo>("det_KELPO_1", "det", tcInt, tcNull, QString(),
                                         TCampoExtras{{}, {}, "eSocial", tcGrupo}));
    m->addIndex({"det_KELPO_1"}, tcUnique, QString(), false);
    if (n % 3 == 0)
      m->setTriggerLog(QStringLiteral("SBM_%1").arg(n));
    else
      m->enableLog(false);
    TTabela* pai = db.addTabela(std::move(m));
    if (int(db.getTabelas().size()) == kTabelas) break;

    auto d =
        std::make_unique<TTabela>(QStringLiteral("sb_%1_1_v").arg(n), QStringLiteral("Detalhe sintético"));
    staging.addCamposDetalhe(*d, QStringLiteral("pessoas"));
    d->addCampo(std::make_unique<TCampo>("det", "det", tcInt, tcNull));
    for (int i = 0; i < 8; ++i)
      d->addCampo(std::make_unique<TCampo>(QStringLiteral("no_%1").arg(i), QStringLiteral("no"), tcDecimal,
                                           14, 2, tcNull, QString(),
                                           TCampoExtras{{}, {}, "det", tcElemento}));
    d->addForeignKey({"det"}, pai, {"det_KELPO_1"}, tfCascade, tfRestrict, true);
    if (n % 3 == 0)
      d->setTriggerLog(QStringLiteral("SBD_%1").arg(n));
    else
      d->enableLog(false);
    db.addTabela(std::move(d));
  }
}

void setUp() {
  g_schema = QStringLiteral("bench_sync_%1").arg(QCoreApplication::applicationPid());
  db::Connection admin(db::ConnectionParams{});
  admin.Execute(QStringLiteral("create schema %1").arg(g_schema));
  db::ConnectionParams p;
  p.schema = g_schema;
  p.programName = QStringLiteral("bench_sync");
  g_conn = std::make_unique<db::Connection>(p);
  registrarObjetosBanco();
  esocial::registrarEstruturaESocial();
  g_estrutura = std::make_unique<TEstruturaTorvik>();
  g_estrutura->montarCamposExtras();
  preencher(g_estrutura->Estrutura());
  int colunas = 0, logadas = 0;
  for (TTabela* t : g_estrutura->Estrutura().getTabelas()) {
    colunas += int(t->getCampos().size());
    logadas += t->temTriggerLog() ? 1 : 0;
  }
  std::printf("dictionary: %d tables, %d columns, %d audited\n",
              int(g_estrutura->Estrutura().getTabelas().size()), colunas, logadas);
}

void tearDown() {
  g_conn.reset();
  db::Connection admin(db::ConnectionParams{});
  admin.Execute(QStringLiteral("drop schema if exists %1 cascade").arg(g_schema));
}

void FirstStart(benchmark::State& state) {
  for (auto _ : state) {
    TDBPostgresAnalyser analisador(*g_conn, &g_estrutura->Estrutura());
    if (!verificarPrimeiroInicio(analisador) || analisador.isErrorAnalyse())
      state.SkipWithError(qPrintable(analisador.getErrorMessage()));
  }
}
BENCHMARK(FirstStart)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void NoOpFullRun(benchmark::State& state) {
  for (auto _ : state) {
    TDBPostgresAnalyser analisador(*g_conn, &g_estrutura->Estrutura());
    analisador.analyse(false, false);
    if (analisador.isErrorAnalyse()) state.SkipWithError(qPrintable(analisador.getErrorMessage()));
  }
}
BENCHMARK(NoOpFullRun)->Iterations(3)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return kelpo::bench::executarBenchmarks(argc, argv, &setUp, &tearDown);
}
