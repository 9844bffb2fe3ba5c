// Start-up of the whole game against an in-process sorrel-server, headless: from an empty data
// folder to login, prompts, styles, wallet and prices loaded. The loading screen's own waits are
// stepped time and cost nothing here; what is measured is the work (and the real I/O) of the chain.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include "data/Game.h"
#include "engine/kernel/Log.h"
#include "server/Server.h"
#include "tests/support/GameSession.h"
#include "tests/support/TempDataDir.h"

namespace {

void BM_StartupToLoggedInAndLoaded(benchmark::State& state) {
  engine::Log::SetEcho(false);
  sorrel::server::Server server;
  server.Start(0);
  int frames = 0;
  for (auto _ : state) {
    sorrel_test::TempDataDir dir("bench-startup");
    sorrel_test::GameSession s(server.BaseUrl());
    bool ok = s.RunUntil(
        [&] {
          return !ZEV::Pool::Get<ZEV::Game>()->accessToken.empty() &&
                 server.Control().CountRequests("/api/system/girlfriend-style") > 0;
        },
        30, &frames);
    if (!ok) state.SkipWithError("start-up did not finish");
    server.Control().ClearRequests();
  }
  struct rusage usage {};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["frames"] = frames;
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  server.Stop();
  engine::Log::SetEcho(true);
}
BENCHMARK(BM_StartupToLoggedInAndLoaded)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
