// The main of a benchmark that needs a database: the Qt application, the
// benchmark library, and the fixture prepared before and removed after the runs.
#pragma once

#include <benchmark/benchmark.h>
#include <QCoreApplication>

namespace kelpo::bench {

inline int executarBenchmarks(int argc, char** argv, void (*preparar)(), void (*desfazer)()) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  preparar();
  benchmark::RunSpecifiedBenchmarks();
  desfazer();
  benchmark::Shutdown();
  return 0;
}

}  // namespace kelpo::bench
