// One pass of the open developer panel over 200 entries (buttons, inputs, option lists) with a
// search text, headless at 540x960: the frame step that draws it, and its heap allocations.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "core/CheatCode.h"
#include "engine/imgui/ImGuiLayer.h"
#include "engine/kernel/App.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Node.h"
#include "engine/ui/UiSystem.h"

namespace {

// A panel filled, opened and searched before timing starts. The UI system and the ImGui layer are
// built on app, which is declared first so that it is destroyed after them.
struct Panel {
  Panel() {
    engine::Log::SetEcho(false);
    ui = std::make_unique<engine::ui::UiSystem>(app);
    layer = std::make_unique<engine::ImGuiLayer>(app, 540, 960);
    ui->SetScreenSize({540, 960});
    cheat = app.GetScene().CreateRoot("Modules")->AddChild("CheatCode")->AddComponent<ZEV::CheatCode>();
    for (int i = 0; i < 200; ++i) {
      // Odd entries read like "Set Value 7" and even ones like "Toggle Thing 8", so the search
      // text below occurs, ignoring case, in 100 of the 200 labels.
      const std::string label = (i % 2 ? "Set Value " : "Toggle Thing ") + std::to_string(i);
      // The remainder spreads the kinds evenly: 67 entries with an input, 67 with an option list
      // and 66 plain buttons.
      if (i % 3 == 0)
        cheat->AddCheatCodeButtonWithInput(label, [](auto&) {}, {ZEV::CheatCode::InputParam{"", "12"}});
      else if (i % 3 == 1)
        cheat->AddCheatCodeButtonWithDropdown(label, [](auto&) {}, {"a", "b", "c"}, 0);
      else
        cheat->AddCheatCodeButton(label, [](auto&) {});
    }
    cheat->SetCheatCodeState(ZEV::CheatCode::ShowCheatCodeState::ShowCheatCode);
    cheat->m_InputSearchString = "set";
    // A few untimed frames let the panel open and settle before its steady cost is measured.
    for (int i = 0; i < 5; ++i) app.Step(1.0f / 60);
  }
  engine::App app;
  std::unique_ptr<engine::ui::UiSystem> ui;
  std::unique_ptr<engine::ImGuiLayer> layer;
  ZEV::CheatCode* cheat = nullptr;
};

void BM_CheatPanelPass(benchmark::State& state) {
  Panel panel;
  long allocations = 0;
  for (auto _ : state) {
    const long before = bench_support::AllocationCount();
    panel.app.Step(1.0f / 60);
    allocations += bench_support::AllocationCount() - before;
  }
  state.counters["allocs/pass"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
  // Tells how many entries the search left, which the time per pass depends on.
  state.counters["shown"] = static_cast<double>(panel.cheat->VisibleEntries().size());
}
BENCHMARK(BM_CheatPanelPass)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
