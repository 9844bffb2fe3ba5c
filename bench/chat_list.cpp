// The chat screen over a stored conversation of 10 or 1,000 messages of varied lengths, drawn
// into the 540x960 offscreen picture: opening it (page load, rebuild, layout, first frame), a
// steady frame while scrolling with every message paged in, paging in the next 10 rows with 20
// or 990 rows shown, and the refresh while a reply waits out its delay (rebuild, statuses, the
// typing bubble back) with 20 or 990 rows shown.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "chat/ChatUI.h"
#include "chat/ScreenChat.h"
#include "core/BaseBehaviour.h"
#include "core/ConfigLoader.h"
#include "core/Controllers.h"
#include "core/EventController.h"
#include "core/GameConfig.h"
#include "core/Pool.h"
#include "core/UIGroup.h"
#include "data/ChatMessage.h"
#include "data/Game.h"
#include "data/GamePlayGroup.h"
#include "data/GirlFriend.h"
#include "data/PlayerSecret.h"
#include "data/SqliteHelper.h"
#include "engine/io/Database.h"
#include "engine/kernel/App.h"
#include "engine/kernel/Log.h"
#include "engine/render/SdlRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/TempDataDir.h"

namespace {

// A fixed time step: animations and delays advance equally per frame however fast the machine is.
constexpr float FRAME = 1.0f / 60.0f;
// The companion, the stored rows and the lookups must all use this one id for the messages to show
// up.
constexpr int64_t BOT = 1;

// A complete chat screen over a temporary data folder. The constructor wires up the pool, bus,
// store and screen, opens the database, and only then stores the messages; the benchmarks drive it
// through Open, Close and ShowRows.
struct World {
  explicit World(int messages) {
    // The last argument 0 keeps a video driver already set in the environment. It has to come
    // before the renderer is created.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::Log::SetEcho(false);
    ZEV::EventController::ResetStaticsForTests();
    ::BaseBehaviour::ResetStaticsForTests();
    ::Controllers::ClearAll();
    ZEV::Pool::ClearAll();
    renderer = engine::SdlRenderer::CreateOffscreen(app);
    player = std::make_shared<ZEV::PlayerSecret>();
    game = std::make_shared<ZEV::Game>();
    ZEV::Pool::Set(player);
    ZEV::Pool::Set(game);
    config = ZEV::ConfigLoader::LoadGameConfig();
    // Passed as a plain pointer, so World stays the owner; the destructor clears the pool before
    // config is destroyed.
    ZEV::Pool::Set<ZEV::GameConfig>(config.get());

    engine::Node* bus = app.GetScene().CreateRoot("Bus");
    bus->AddComponent<ZEV::EventController>();
    store = bus->AddChild("GamePlay")->AddComponent<ZEV::GamePlayGroup>();
    // An empty saver, so a request to save the player record adds no work to the timings.
    store->SetPlayerRecordSaver([] {});
    engine::ui::Canvas* canvas = engine::ui::CreateCanvas(app.GetScene(), "UI");
    uiGroup = canvas->GetNode()->AddComponent<ZEV::UIGroup>();
    uiGroup->canvas = canvas;
    screen = ZEV::ScreenChat::Create(canvas->GetNode());
    app.GetScene().Activate();
    Step();
    Wait(store->InitSqliteDatabase());

    auto gf = std::make_shared<ZEV::GirlFriend>();
    gf->id = BOT;
    gf->firstName = "Mia";
    player->listGirlFriend.push_back(gf);
    player->curGF = gf;
    const std::string words = "so what did you do today I went out for a long walk by the river and";
    std::vector<ZEV::ChatMessage> rows;
    for (int i = 0; i < messages; ++i) {
      // Message 1 gets 45 characters and message 2 gets 22. As 37 and 60 share no factor, 60
      // messages in a row take every length once. The source text has 68 characters, enough for
      // the longest.
      const size_t length = 8 + static_cast<size_t>(i * 37 % 60);  // 8 to 67 characters
      // The first argument is 1 for rows 2, 5, 8 and so on, else 0. The index at the end keeps the
      // texts distinct.
      rows.emplace_back(i % 3 == 2 ? 1 : 0, words.substr(0, length) + " " + std::to_string(i), true, false, "",
                        ZEV::MsgStatus::Sent);
    }
    Wait(store->AddChatContent(BOT, rows));
  }
  // The scene goes first, so its components are torn down while the database, the pool and the
  // static state still exist.
  ~World() {
    app.GetScene().Clear();
    ZEV::SqliteHelper::Close();
    ZEV::EventController::ResetStaticsForTests();
    ::BaseBehaviour::ResetStaticsForTests();
    ::Controllers::ClearAll();
    ZEV::Pool::ClearAll();
  }

  void Step() {
    // Each step also drains the database. BM_ScrollFrame calls app.Step directly to time the frame
    // without this.
    ZEV::SqliteHelper::DB().Drain();
    app.Step(FRAME);
  }
  template <typename T>
  void Wait(const engine::Promise<T>& p) {
    // Stops after 600 frames, 10 simulated seconds, so a promise that never settles can't hang the
    // run. It does not look at how the promise settled.
    for (int i = 0; i < 600 && p.IsPending(); ++i) Step();
  }
  bool Settled() const { return !screen->IsBlockScrollRectLoadChat() && !screen->IsLoadingMoreChat(); }
  // Shows the chat and steps until its page is drawn.
  void Open() {
    uiGroup->ShowScreen(screen);
    for (int i = 0; i < 600 && !Settled(); ++i) Step();
    Step();
  }
  void Close() {
    uiGroup->HideScreen(screen, false);
    Step();
  }
  // Shows `shown` rows: the page grown to that size, then one rebuild.
  void ShowRows(int shown) {
    // Starts from an empty cache so that the loop below alone decides the size. It loads once per
    // ten rows: 990 takes 99 loads, and the division drops a remainder, so pass multiples of ten.
    store->ClearCacheChatContent(BOT);
    for (int k = 0; k < shown / 10; ++k) Wait(store->GetListChatMessage(BOT, true));
    Wait(screen->RemoveTypingAndRefreshChat(false));
    Step();
  }

  // Declared first and so destroyed last: the folder outlives everything that may have files in
  // it. Likewise app outlives the tweens, UI and renderer built on it.
  sorrel_test::TempDataDir dir{"bench-chat"};
  engine::App app;
  engine::TweenSystem tweens{app};
  engine::ui::UiSystem ui{app};
  std::unique_ptr<engine::SdlRenderer> renderer;
  std::shared_ptr<ZEV::PlayerSecret> player;
  std::shared_ptr<ZEV::Game> game;
  std::unique_ptr<ZEV::GameConfig> config;
  ZEV::GamePlayGroup* store = nullptr;
  ZEV::UIGroup* uiGroup = nullptr;
  ZEV::ScreenChat* screen = nullptr;
};

void BM_OpenChat(benchmark::State& state) {
  World world(static_cast<int>(state.range(0)));
  // An untimed open and close, so that first-time work does not land in the first timed iteration.
  world.Open();
  world.Close();
  for (auto _ : state) {
    world.Open();
    state.PauseTiming();
    world.Close();
    state.ResumeTiming();
  }
  state.counters["shown"] = world.screen->chatUI->GetChatItemCount();
}
BENCHMARK(BM_OpenChat)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ScrollFrame(benchmark::State& state) {
  const int messages = static_cast<int>(state.range(0));
  World world(messages);
  world.Open();
  world.ShowRows(messages);
  engine::ui::RectTransform* content = world.screen->chatContent.Get();
  // The offset at which the oldest row reaches the top of the view: a view of 800 over content of
  // 5,000 gives -4200. It is positive when the content is shorter than the view.
  const float top = world.screen->chatView->Size().y - content->Size().y;
  float y = 0, step = -7;
  for (int i = 0; i < 30; ++i) world.app.Step(FRAME);
  long allocations = 0, frames = 0;
  for (auto _ : state) {
    // Moving within the newest screenful keeps the list away from its top (no paging).
    y += step;
    // The check follows the move, so y overshoots by up to one step: with long content it turns at
    // -602 and at 7. With content shorter than the view, top is positive and y just alternates
    // between -7 and 0.
    if (y < std::max(top, -600.0f) || y > 0) step = -step;
    content->SetAnchoredPosition({0, y});
    // Read after the position is set, so the allocation count covers the frame alone, while the
    // time includes both.
    const long before = bench_support::AllocationCount();
    world.app.Step(FRAME);
    allocations += bench_support::AllocationCount() - before;
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  state.counters["items"] = world.screen->chatUI->GetChatItemCount();
}
BENCHMARK(BM_ScrollFrame)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PageInTen(benchmark::State& state) {
  const int shown = static_cast<int>(state.range(0));
  World world(1000);
  world.Open();
  for (auto _ : state) {
    state.PauseTiming();
    // Each load grows the list, so it is cut back to the starting size, untimed, before the next
    // one.
    world.ShowRows(shown);
    state.ResumeTiming();
    world.Wait(world.screen->LoadMoreChat());
  }
  // Worked out from the argument, not read from the screen. With 1,000 stored messages, 990 is the
  // largest start that still leaves a full page to load.
  state.counters["shown_after"] = static_cast<double>(shown + 10);
}
BENCHMARK(BM_PageInTen)->Arg(20)->Arg(990)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RefreshWithTyping(benchmark::State& state) {
  const int shown = static_cast<int>(state.range(0));
  World world(1000);
  world.Open();
  world.ShowRows(shown);
  // A reply of hers waits out its delay: every refresh draws the typing bubble again.
  ZEV::ChatResponse waiting;
  waiting.data.emplace();
  waiting.data->botId = BOT;
  waiting.data->convertedMessage = "not a stored text";
  world.screen->listDelayChatResponse.push_back(waiting);
  world.screen->m_DictBotReplyID[BOT] = 1;
  for (auto _ : state) {
    world.Wait(world.screen->RefreshChatAndCheckAddTyping(BOT, false));
    // Part of the timing: the refreshed list is laid out and drawn here.
    world.Step();
  }
  const ChatItem* last = world.screen->chatUI->GetLastChatItem();
  // Guards against an empty list, and shows 1 only if the run really ended with the typing bubble
  // in last place.
  state.counters["typing"] = last && last->isTyping ? 1 : 0;
  state.counters["items"] = world.screen->chatUI->GetChatItemCount();
}
BENCHMARK(BM_RefreshWithTyping)->Arg(20)->Arg(990)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
