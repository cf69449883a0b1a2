// Requests per second of the web API's HTTP server with a trivial handler,
// under 3,000 concurrent keep-alive connections from wrk on loopback.
// Needs the wrk program (Debian package wrk) and about 7,000 file handles.
#include "platform/net/HttpServer.h"

#include <benchmark/benchmark.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <sys/resource.h>

#include <cstdio>

using namespace kelpo::net;

namespace {

constexpr int kConnections = 3000;

void raiseFileLimit() {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

// wrk's figures: requests per second, and how many connect, read, write or
// timeout errors it saw (a connection the server could not hold shows there).
struct WrkResult {
  double requestsPerSecond = 0;
  double socketErrors = 0;
  double non2xx = 0;
  QString output;
};

WrkResult runWrk(quint16 port, int seconds, int threads) {
  WrkResult r;
  QProcess wrk;
  wrk.setProcessChannelMode(QProcess::MergedChannels);
  wrk.start("wrk", {"-t", QString::number(threads), "-c", QString::number(kConnections), "-d",
                    QStringLiteral("%1s").arg(seconds), "--timeout", "10s",
                    QStringLiteral("http://127.0.0.1:%1/ping").arg(port)});
  wrk.waitForFinished((seconds + 30) * 1000);
  r.output = QString::fromUtf8(wrk.readAll());
  const auto number = [&](const QString& pattern) {
    const QRegularExpressionMatch m = QRegularExpression(pattern).match(r.output);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
  };
  r.requestsPerSecond = number(QStringLiteral("Requests/sec:\\s+([0-9.]+)"));
  const QRegularExpressionMatch e =
      QRegularExpression(
          QStringLiteral("Socket errors: connect (\\d+), read (\\d+), write (\\d+), timeout (\\d+)"))
          .match(r.output);
  if (e.hasMatch())
    for (int i = 1; i <= 4; ++i) r.socketErrors += e.captured(i).toDouble();
  r.non2xx = number(QStringLiteral("Non-2xx or 3xx responses:\\s+(\\d+)"));
  return r;
}

void BM_HttpServerKeepAlive(benchmark::State& state) {
  if (QStandardPaths::findExecutable("wrk").isEmpty()) {
    state.SkipWithError("wrk is not installed (Debian package wrk)");
    return;
  }
  raiseFileLimit();
  HttpServerOptions options;
  options.bindAddress = "127.0.0.1";
  options.workerThreads = static_cast<int>(state.range(0));
  options.connectionsPerClient = 0;  // one wrk on loopback stands for thousands of clients
  HttpServer server(options);
  server.route("GET", "/ping",
               [](const HttpServerRequest&) { return HttpServerResponse::text(200, "pong"); });
  server.start();

  WrkResult last;
  for (auto _ : state) last = runWrk(server.port(), 10, 4);
  server.stop();
  state.counters["requests_per_second"] = last.requestsPerSecond;
  state.counters["connections"] = kConnections;
  state.counters["socket_errors"] = last.socketErrors;
  state.counters["non_2xx"] = last.non2xx;
  if (last.requestsPerSecond <= 0)
    state.SkipWithError(("wrk gave no figure: " + last.output.toStdString()).c_str());
  std::fprintf(stderr, "%s\n", last.output.toUtf8().constData());
}

}  // namespace

BENCHMARK(BM_HttpServerKeepAlive)->Arg(32)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

BENCHMARK_MAIN();
