// The event bus's hot paths: RaiseEvent to 50 listeners against a bare loop of 50 virtual calls
// (with heap allocations counted per event), and a whole frame with 500 idle behaviours and 50
// waiting routines.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string_view>
#include <vector>

#include "core/BaseBehaviour.h"
#include "core/Controllers.h"
#include "core/EventController.h"
#include "core/EventList.h"
#include "core/IEventListener.h"
#include "core/IEventUpdate.h"
#include "core/Pool.h"
#include "engine/kernel/App.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Node.h"

#include "bench/AllocationCounter.h"

using bench_support::g_Allocations;

namespace {

// Shared by the three listener benchmarks, whose times compare only while they loop over the same
// number. The benchmark names spell out 50, so change them along with it.
constexpr int LISTENERS = 50;

// The same small body in both variants, so the difference is the bus's own cost.
class Listener : public BaseBehaviour, public ZEV::IEventListener, public ZEV::IEventUpdate {
public:
  bool IsActive() override { return gameObject()->ActiveInHierarchy(); }
  void OnEventRaise(std::string_view gameEvent, const ZEV::EventParam&) override {
    // The comparison and the counter give the call a small, visible effect, the same one
    // BareListener has.
    if (gameEvent == ZEV::EventList::SAVE_DATA) ++count;
  }
  void BehaviourUpdate(float) override {}
  long count = 0;
};

// An interface with no node, scene or activity check behind it, so a call through it costs a
// virtual dispatch and the body and nothing more.
class BareBase {
public:
  virtual ~BareBase() = default;
  virtual void OnEventRaise(std::string_view gameEvent, const ZEV::EventParam& param) = 0;
};
class BareListener : public BareBase {
public:
  void OnEventRaise(std::string_view gameEvent, const ZEV::EventParam&) override {
    if (gameEvent == ZEV::EventList::SAVE_DATA) ++count;
  }
  long count = 0;
};

// An app whose scene holds one bus on a root node. Static state is reset before the app is built
// and again after it is gone, because the benchmarks share one process and would otherwise inherit
// each other's state.
struct BusScene {
  BusScene() {
    engine::Log::SetEcho(false);
    ZEV::EventController::ResetStaticsForTests();
    ::Controllers::ClearAll();
    ZEV::Pool::ClearAll();
    app = std::make_unique<engine::App>();
    bus = app->GetScene().CreateRoot("Bus")->AddComponent<ZEV::EventController>();
  }
  ~BusScene() {
    // Must be done by hand: members are destroyed only after this body, and the scene's components
    // should go before the static state they may refer to is reset.
    app.reset();
    ZEV::EventController::ResetStaticsForTests();
    ::Controllers::ClearAll();
  }
  std::unique_ptr<engine::App> app;
  // Borrowed from the app's scene, so it is valid only while app is set.
  ZEV::EventController* bus = nullptr;
};

void BM_RaiseEvent50Listeners(benchmark::State& state) {
  BusScene scene;
  for (int i = 0; i < LISTENERS; ++i) scene.bus->gameObject()->AddChild("L")->AddComponent<Listener>();
  // One frame before the count starts keeps any first-frame work of the new components out of the
  // per-event figure.
  scene.app->Step(1.0f / 60);
  const long before = g_Allocations.load();
  for (auto _ : state) ZEV::EventController::RaiseEvent(ZEV::EventList::SAVE_DATA);
  // Taken over the whole loop and divided by the iterations, so the counter is a mean: 5,000
  // allocations in 1,000 events would show as 5.
  const long allocations = g_Allocations.load() - before;
  state.counters["allocs_per_event"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RaiseEvent50Listeners);

void BM_Bare50VirtualCalls(benchmark::State& state) {
  std::vector<std::unique_ptr<BareListener>> owned;
  // The loop calls through base pointers to keep the dispatch virtual, while owned keeps the
  // objects alive.
  std::vector<BareBase*> list;
  for (int i = 0; i < LISTENERS; ++i) {
    owned.push_back(std::make_unique<BareListener>());
    list.push_back(owned.back().get());
  }
  const ZEV::EventParam& param = ZEV::EventParam::Empty();
  for (auto _ : state) {
    std::string_view name = ZEV::EventList::SAVE_DATA;
    // Makes the compiler treat the name as unknown; otherwise it could settle the comparison in
    // the listener ahead of time.
    benchmark::DoNotOptimize(name);
    for (size_t i = 0; i < list.size(); ++i) list[i]->OnEventRaise(name, param);
    // Forces the counters to be written out in each iteration, so the work of several iterations
    // can't be merged.
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Bare50VirtualCalls);

// The same two calls per listener that the bus makes (IsActive, then OnEventRaise) on the same
// components, without the bus: what is left of the difference is the bus's own cost.
void BM_Bare50ListenersWithIsActive(benchmark::State& state) {
  // The bus only serves as the parent node here; the timed loop never raises an event through it.
  BusScene scene;
  std::vector<ZEV::IEventListener*> list;
  for (int i = 0; i < LISTENERS; ++i)
    list.push_back(scene.bus->gameObject()->AddChild("L")->AddComponent<Listener>());
  const ZEV::EventParam& param = ZEV::EventParam::Empty();
  for (auto _ : state) {
    std::string_view name = ZEV::EventList::SAVE_DATA;
    benchmark::DoNotOptimize(name);
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i]->IsActive()) list[i]->OnEventRaise(name, param);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Bare50ListenersWithIsActive);

class Idle : public BaseBehaviour, public ZEV::IEventUpdate {
public:
  bool IsActive() override { return gameObject()->ActiveInHierarchy(); }
  void BehaviourUpdate(float) override {}
  // 1e9 seconds is more than 31 years of stepped time, so the routine is still waiting when the
  // benchmark ends.
  engine::Routine IEWaitLong() { co_await engine::WaitForSeconds{1e9f}; }
};

// 500 idle behaviours under the bus (25 children with 19 grandchildren each), 50 of them with a
// routine waiting.
void BM_Step500Idle50Routines(benchmark::State& state) {
  BusScene scene;
  std::vector<Idle*> idles;
  for (int c = 0; c < 25; ++c) {
    engine::Node* child = scene.bus->gameObject()->AddChild("C");
    idles.push_back(child->AddComponent<Idle>());
    for (int g = 0; g < 19; ++g) idles.push_back(child->AddChild("G")->AddComponent<Idle>());
  }
  scene.app->Step(1.0f / 60);
  // Picks behaviours 0, 10, 20 up to 490 to start one routine each. The coroutines are all created
  // on idles[0], but each is started by a different behaviour.
  for (int i = 0; i < 50; ++i) idles[static_cast<size_t>(i) * 10]->StartRoutine(idles[0]->IEWaitLong());
  // A second untimed frame, so that the routines' start-up is not counted as steady cost.
  scene.app->Step(1.0f / 60);
  const long before = g_Allocations.load();
  for (auto _ : state) scene.app->Step(1.0f / 60);
  const long allocations = g_Allocations.load() - before;
  state.counters["behaviours"] = static_cast<double>(idles.size());
  // Reported so that a result shows whether the routines were still there at the end.
  state.counters["routines"] = static_cast<double>(scene.app->Routines().Count());
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_Step500Idle50Routines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
