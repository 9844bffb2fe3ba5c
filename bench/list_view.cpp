// The start screen's card list, steady, scrolled a little each frame: the whole frame (layout and
// drawing into the 540x960 offscreen picture) for 500 rows of two cards against 10 rows, the heap
// allocations per frame, and the row views made after warm-up (none: the few in view are reused).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench/AllocationCounter.h"
#include "core/BaseBehaviour.h"
#include "core/Controllers.h"
#include "core/EconomyDataConfig.h"
#include "core/EventController.h"
#include "core/GameConfig.h"
#include "core/Pool.h"
#include "data/Game.h"
#include "data/GirlFriend.h"
#include "data/PlayerSecret.h"
#include "engine/kernel/App.h"
#include "engine/kernel/Log.h"
#include "engine/render/SdlRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ListView.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "home/ChooseGFScroller.h"
#include "home/ScreenStart.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr float STEP = 3;  // canvas units per frame

struct CardList {
  explicit CardList(int rows) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::Log::SetEcho(false);
    ZEV::Pool::ClearAll();
    auto* player = ZEV::Pool::Get<ZEV::PlayerSecret>();
    auto* game = ZEV::Pool::Get<ZEV::Game>();
    game->EmptyGF = std::make_shared<ZEV::GirlFriend>();
    // 2 rows - 1 owned slots, all filled: `rows` rows, the last one ending in the priced slot.
    const int slots = 2 * rows - 1;
    for (int i = 0; i < slots; ++i) {
      auto gf = std::make_shared<ZEV::GirlFriend>();
      gf->id = i + 1;
      gf->firstName = "Gf" + std::to_string(i);
      player->listGirlFriend.push_back(gf);
    }
    player->SetSlotGirlFriendUnlocked(slots);
    config.economyDataConfig = std::make_unique<ZEV::EconomyDataConfig>();
    config.economyDataConfig->config.slotGirlfriendCost.resize(static_cast<size_t>(slots + 1));
    for (auto& entry : config.economyDataConfig->config.slotGirlfriendCost)
      entry.prices.push_back({ZEV::PlayerSecret::CurrencyType::gold, 50});
    ZEV::Pool::Set(&config);

    renderer = engine::SdlRenderer::CreateOffscreen(app);
    engine::Node* root = engine::ui::CreateCanvas(app.GetScene(), "UI")->GetNode();
    start = ZEV::ScreenStart::Create(root);
    app.GetScene().Activate();
    start->Show();
    list = start->gfScroller->scrollerGFs.Get();
    for (int i = 0; i < 240; ++i) Frame();  // every kind of view made, text laid out once
    made = list->MadeCellCount();
  }
  ~CardList() {
    app.GetScene().Clear();
    ZEV::Pool::ClearAll();
  }
  void Frame() {
    position += STEP;
    if (position > list->ScrollSize()) position = 0;
    list->SetScrollPosition(position);
    app.Step(FRAME);
  }

  engine::App app;
  engine::ui::UiSystem ui{app};
  engine::TweenSystem tweens{app};
  std::unique_ptr<engine::SdlRenderer> renderer;
  ZEV::GameConfig config;
  ZEV::ScreenStart* start = nullptr;
  engine::ui::ListView* list = nullptr;
  float position = 0;
  int made = 0;
};

void BM_CardListFrame(benchmark::State& state) {
  CardList cards(static_cast<int>(state.range(0)));
  long allocations = 0, framesWithAllocations = 0, frames = 0;
  for (auto _ : state) {
    long before = bench_support::AllocationCount();
    cards.Frame();
    long made = bench_support::AllocationCount() - before;
    allocations += made;
    framesWithAllocations += made > 0;
    ++frames;
  }
  state.counters["rows"] = static_cast<double>(cards.list->NumberOfCells());
  state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  state.counters["frames_alloc"] = static_cast<double>(framesWithAllocations) / static_cast<double>(frames);
  state.counters["views_after_warmup"] = cards.list->MadeCellCount() - cards.made;
  state.counters["views"] = cards.list->MadeCellCount();
}
BENCHMARK(BM_CardListFrame)->Arg(10)->Arg(500)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
