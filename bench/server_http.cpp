// Frame cost of the HTTP client with 50 requests in flight against the local server: the client
// must never block the frame. Two loads: answers streaming back continuously (each settled
// request is replaced at once), and 50 slow requests held open by the server.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/kernel/App.h"
#include "engine/kernel/Log.h"
#include "engine/net/HttpClient.h"
#include "server/Server.h"

namespace {

constexpr size_t IN_FLIGHT = 50;

void TopUp(engine::HttpClient& client, const std::string& url, int64_t& settled) {
  while (client.InFlight() < IN_FLIGHT) client.Get(url).Finally([&settled] { ++settled; });
}

void BM_StepWithFiftyStreaming(benchmark::State& state) {
  engine::Log::SetEcho(false);
  sorrel::server::Server server;
  if (server.Start(0) <= 0) return state.SkipWithError("server did not start");
  server.Control().SetRequireToken(false);
  engine::App app;
  engine::HttpClient client(&app);
  const std::string url = server.Url("/api/system/girlfriend-style");
  int64_t settled = 0;
  TopUp(client, url, settled);
  for (auto _ : state) {
    app.Step(1.0f / 60.0f);
    state.PauseTiming();
    TopUp(client, url, settled);
    state.ResumeTiming();
  }
  state.counters["settled"] = static_cast<double>(settled);
  state.counters["in_flight"] = static_cast<double>(client.InFlight());
}
BENCHMARK(BM_StepWithFiftyStreaming)->Unit(benchmark::kMicrosecond)->Iterations(3000);

void BM_StepWithFiftyHeld(benchmark::State& state) {
  engine::Log::SetEcho(false);
  sorrel::server::Server server;
  if (server.Start(0) <= 0) return state.SkipWithError("server did not start");
  server.Control().SetRequireToken(false);
  sorrel::server::RouteFault slow;
  slow.delayMs = 60000;
  server.Control().SetFault("/api/system/girlfriend-style", slow);
  engine::App app;
  engine::HttpClient client(&app);
  int64_t settled = 0;
  TopUp(client, server.Url("/api/system/girlfriend-style"), settled);
  for (int i = 0; i < 20; ++i) app.Step(0.001f);  // let every connection open
  for (auto _ : state) app.Step(0.001f);
  state.counters["in_flight"] = static_cast<double>(client.InFlight());
  server.Stop();
}
BENCHMARK(BM_StepWithFiftyHeld)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace

BENCHMARK_MAIN();
