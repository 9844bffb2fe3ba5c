// PushEvent through the hub with the three device outputs ready (fake SDKs, so the figure is the
// hub's own cost: counters, common parameters, three outputs, milestone checks).
#include <benchmark/benchmark.h>

#include <memory>

#include "core/Controllers.h"
#include "core/EventController.h"
#include "core/Pool.h"
#include "engine/kernel/App.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Node.h"
#include "engine/platform/FakeAnalyticsSdk.h"
#include "engine/platform/FakeAttributionSdk.h"
#include "engine/platform/FakeSocialSdk.h"
#include "engine/platform/PlatformSdks.h"
#include "services/AdjustAnalyticEventConfig.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"
#include "tests/support/TempDataDir.h"

// Times one event push carrying three parameters, once with logging enabled (argument 1) and once
// without (argument 0). The fake SDKs are installed before the hub exists, and a few frames are
// stepped before the first timed push. Local pointers to the fakes are kept so that their recorded
// events can be emptied during the run. The App lives in an inner block, so the hub is destroyed
// before the global state it shares is reset.
static void BM_PushEventThreeOutputsReady(benchmark::State& state) {
  sorrel_test::TempDataDir dir("bench-services");
  engine::Log::SetEnabled(state.range(0) != 0);
  engine::Log::SetEcho(false);
  auto analytics = std::make_shared<engine::FakeAnalyticsSdk>();
  auto social = std::make_shared<engine::FakeSocialSdk>();
  auto attribution = std::make_shared<engine::FakeAttributionSdk>();
  engine::PlatformSdks::SetAnalytics(analytics);
  engine::PlatformSdks::SetSocial(social);
  engine::PlatformSdks::SetAttribution(attribution);
  {
    engine::App app;
    engine::Node* bus = app.GetScene().CreateRoot("Bus");
    bus->AddComponent<ZEV::EventController>();
    auto* hub = bus->AddChild("Services")->AddComponent<ZEV::ServicesController>();
    hub->config->adjustEventConfig = std::make_shared<ZEV::AdjustAnalyticEventConfig>();
    ZEV::AdjustAnalyticEventConfig::Param row;
    // Must match the event name pushed in the loop, since the row is tied to the event by this
    // name.
    row.gameEvent = "chat_gf";
    row.android = {"tok", true, false};
    hub->config->adjustEventConfig->listData.push_back(row);
    for (int i = 0; i < 3; ++i) app.Step(0.016f);
    for (auto _ : state) {
      // Rebuilt for each push because the call moves it away, so the figure includes filling three
      // parameters.
      ZEV::EventParams p;
      p.Set("botID", int64_t{42});
      p.Set("style_name", "anime");
      p.Set("characteristic", 3);
      hub->PushEvent("chat_gf", 1, std::move(p));
      // Keeps the recorded events from growing with the iteration count. The analytics list
      // decides for all three, and the clock is stopped while they are emptied.
      if (analytics->events.size() > 4096) {
        state.PauseTiming();
        analytics->events.clear();
        social->events.clear();
        attribution->events.clear();
        state.ResumeTiming();
      }
    }
  }
  engine::PlatformSdks::Reset();
  ZEV::EventController::ResetStaticsForTests();
  ::Controllers::ClearAll();
  ZEV::Pool::ClearAll();
  engine::Log::SetEnabled(true);
}
BENCHMARK(BM_PushEventThreeOutputsReady)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
