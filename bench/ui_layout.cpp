// The UI layout pass on a screen of 300 widgets (100 rows of background, icon and wrapped text in
// a fitted column): a steady frame (nothing dirty), a full re-layout of the screen, and the text
// layout cache (a 50-bubble list laid out with new texts against the same list laid out again).
// Heap allocations are counted per iteration.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/kernel/App.h"
#include "engine/kernel/Log.h"
#include "engine/media/TextLayoutCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include "bench/AllocationCounter.h"

using bench_support::g_Allocations;

namespace {

namespace ui = engine::ui;
using engine::Color;
constexpr float FRAME = 1.0f / 60.0f;

// A column that fits its content: the shape of a chat list or a settings screen.
ui::RectTransform* MakeColumn(engine::Node* parent, const char* name) {
  ui::RectTransform* column = ui::CreateNode(parent, name);
  column->SetAnchors({0, 1}, {1, 1});
  column->SetPivot({0.5f, 1});
  column->SetSizeDelta({0, 0});
  auto* group = column->GetNode()->AddComponent<ui::VerticalLayoutGroup>();
  group->padding = {20, 20, 20, 20};
  group->spacing = 8;
  group->childControlWidth = true;
  group->childControlHeight = true;
  group->childForceExpandHeight = false;
  column->GetNode()->AddComponent<ui::ContentSizeFitter>()->verticalFit =
      ui::ContentSizeFitter::FitMode::PreferredSize;
  return column;
}

std::string Sentence(int i, int salt) {
  std::string s = "Message " + std::to_string(i) + " says hello and keeps talking for a while";
  if (salt >= 0) {
    // Words never measured before, so the first layout pays for every measurement.
    for (int w = 0; w < 6; ++w) {
      s += ' ';
      for (int n = salt * 64 + i * 8 + w + 1; n > 0; n /= 26) s += static_cast<char>('a' + n % 26);
    }
  }
  return s;
}

struct Screen {
  explicit Screen(int rows) {
    engine::Log::SetEcho(false);
    system = std::make_unique<ui::UiSystem>(app);
    canvas = ui::CreateCanvas(app.GetScene(), "Canvas");
    column = MakeColumn(canvas->GetNode(), "Column");
    for (int i = 0; i < rows; ++i) {  // 100 rows x (background, icon, text) = 300 widgets
      ui::Image* row = ui::CreateImage(column->GetNode(), "Row", Color(0.95f, 0.95f, 1));
      auto* h = row->GetNode()->AddComponent<ui::HorizontalLayoutGroup>();
      h->padding = {10, 10, 10, 10};
      h->spacing = 10;
      h->childControlWidth = true;
      h->childControlHeight = true;
      h->childForceExpandWidth = false;
      h->childForceExpandHeight = false;
      ui::Image* icon = ui::CreateImage(row->GetNode(), "Icon", Color(0.9f, 0.5f, 0.2f));
      auto* e = icon->GetNode()->AddComponent<ui::LayoutElement>();
      e->SetPreferredWidth(80);
      e->SetPreferredHeight(80);
      ui::Text* text = ui::CreateText(row->GetNode(), "Label", Sentence(i, -1), 32);
      text->GetNode()->AddComponent<ui::LayoutElement>()->SetFlexibleWidth(1);
    }
    app.GetScene().Activate();
    app.Step(FRAME);
  }
  ~Screen() {
    app.GetScene().Clear();
    system.reset();
  }

  engine::App app;
  std::unique_ptr<ui::UiSystem> system;
  ui::Canvas* canvas = nullptr;
  ui::RectTransform* column = nullptr;
};

void BM_SteadyFrame(benchmark::State& state) {
  Screen screen(100);
  for (int i = 0; i < 10; ++i) screen.app.Step(FRAME);
  long before = g_Allocations.load();
  for (auto _ : state) screen.app.Step(FRAME);
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(g_Allocations.load() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SteadyFrame)->Unit(benchmark::kMicrosecond);

// Every node of the screen re-laid out, as after a window resize (texts already measured).
void BM_FullRelayout(benchmark::State& state) {
  Screen screen(100);
  for (int i = 0; i < 3; ++i) {
    screen.column->MarkLayoutDirty();
    screen.system->RebuildLayoutNow();
  }
  long before = g_Allocations.load();
  for (auto _ : state) {
    screen.column->MarkLayoutDirty();
    screen.system->RebuildLayoutNow();
  }
  state.counters["allocs/layout"] =
      benchmark::Counter(static_cast<double>(g_Allocations.load() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FullRelayout)->Unit(benchmark::kMicrosecond);

// 50 chat bubbles (wrapped text in a fitted bubble) built and laid out (the timing covers the
// layout pass only). `fresh` gives them texts never seen before; otherwise the same texts as the
// warm-up, answered by the layout cache on new nodes.
void BubbleList(benchmark::State& state, bool fresh) {
  Screen screen(0);
  auto build = [&](int salt, bool timed) {
    if (timed) state.PauseTiming();
    engine::Node* list = screen.column->GetNode();
    while (list->ChildCount() > 0) {
      list->Child(0)->Destroy();
      screen.app.GetScene().DestroyPending();
    }
    for (int i = 0; i < 50; ++i) {
      ui::Image* bubble = ui::CreateImage(list, "Bubble", Color(0.85f, 0.9f, 1));
      auto* v = bubble->GetNode()->AddComponent<ui::VerticalLayoutGroup>();
      v->padding = {24, 24, 16, 16};
      v->childControlWidth = true;
      v->childControlHeight = true;
      ui::CreateText(bubble->GetNode(), "Text", Sentence(i, salt), 36);
    }
    if (timed) state.ResumeTiming();
    screen.system->RebuildLayoutNow();
  };
  build(fresh ? 1000000 : 7, false);
  int salt = 1;
  for (auto _ : state) build(fresh ? salt++ : 7, true);
}
void BM_BubblesFirstLayout(benchmark::State& state) { BubbleList(state, true); }
// The same 50 bubbles laid out again without any change to them (the list was marked dirty).
void BM_BubblesRelayoutUnchanged(benchmark::State& state) {
  Screen screen(0);
  engine::Node* list = screen.column->GetNode();
  for (int i = 0; i < 50; ++i) {
    ui::Image* bubble = ui::CreateImage(list, "Bubble", Color(0.85f, 0.9f, 1));
    auto* v = bubble->GetNode()->AddComponent<ui::VerticalLayoutGroup>();
    v->padding = {24, 24, 16, 16};
    v->childControlWidth = true;
    v->childControlHeight = true;
    ui::CreateText(bubble->GetNode(), "Text", Sentence(i, 3), 36);
  }
  screen.system->RebuildLayoutNow();
  long before = g_Allocations.load();
  for (auto _ : state) {
    screen.column->MarkLayoutDirty();
    screen.system->RebuildLayoutNow();
  }
  state.counters["allocs/layout"] =
      benchmark::Counter(static_cast<double>(g_Allocations.load() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_BubblesRelayoutUnchanged)->Unit(benchmark::kMicrosecond);
void BM_BubblesCachedLayout(benchmark::State& state) { BubbleList(state, false); }
BENCHMARK(BM_BubblesFirstLayout)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BubblesCachedLayout)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
