// A steady UI frame: layout (nothing dirty once warm) and drawing into the 540x960 offscreen
// picture, for a screen of 300 widgets of which 100 are texts, all on screen.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/kernel/App.h"
#include "engine/kernel/Log.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

namespace ui = engine::ui;
namespace media = engine::media;
using engine::Color;

// Owns a complete app with its UI and offscreen renderer. The constructor body runs once the App
// and UI system members exist, builds the widgets under one canvas, and steps some frames so that
// the first measured one is already steady.
struct Screen {
  Screen() {
    // The final 0 keeps a driver already set in the environment. It has to come before the
    // renderer is created, as SDL reads the variable when its video starts.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    renderer = engine::SdlRenderer::CreateOffscreen(app);
    engine::Node* root = app.GetScene().CreateRoot("Canvas");
    root->AddComponent<ui::RectTransform>();
    root->AddComponent<ui::Canvas>();
    root->AddComponent<ui::CanvasScaler>();
    engine::Node* grid = root->AddChild("Grid");
    grid->AddComponent<ui::RectTransform>()->Stretch();
    auto* layout = grid->AddComponent<ui::GridLayoutGroup>();
    // With 10 columns and 10 rows the grid takes 10 x 104 + 9 x 4 = 1076 by 10 x 188 + 9 x 4 =
    // 1916 units, just under twice the 540x960 picture each way. Larger cells could push widgets
    // off the screen.
    layout->cellSize = {104, 188};
    layout->spacing = {4, 4};
    layout->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 10;
    // One sprite is shared by all 100 icons.
    auto icon = media::Sprite::Create(media::Texture::Solid(64, 64, Color(0.9f, 0.5f, 0.2f)));
    for (int i = 0; i < 100; ++i) {  // 100 cells x (background, icon, label) = 300 widgets
      engine::Node* cell = grid->AddChild("Cell" + std::to_string(i));
      cell->AddComponent<ui::RectTransform>();
      cell->AddComponent<ui::Image>()->SetColor(Color(0.95f, 0.95f, 1.0f));
      engine::Node* pic = cell->AddChild("Icon");
      auto* picRect = pic->AddComponent<ui::RectTransform>();
      picRect->SetSizeDelta({80, 80});
      picRect->SetAnchoredPosition({0, 30});
      pic->AddComponent<ui::Image>()->SetSprite(icon);
      engine::Node* label = cell->AddChild("Label");
      auto* labelRect = label->AddComponent<ui::RectTransform>();
      labelRect->SetSizeDelta({100, 60});
      // The icon and label offsets are 90 apart, more than half their heights together (40 + 30 =
      // 70), so the two do not overlap.
      labelRect->SetAnchoredPosition({0, -60});
      auto* text = label->AddComponent<ui::Text>();
      text->SetText("Item " + std::to_string(i));
      text->SetFontSize(24);
      text->SetColor(Color(0.1f, 0.1f, 0.15f));
    }
    for (int i = 0; i < 10; ++i) app.Step(1.0f / 60.0f);  // warm: layout settled, runs rasterized
  }

  // Members are destroyed in reverse order, so the renderer and the UI system go before the App
  // they were built on.
  engine::App app;
  ui::UiSystem uiSystem{app};
  std::unique_ptr<engine::SdlRenderer> renderer;
};

void BM_SteadyFrame(benchmark::State& state) {
  engine::Log::SetEcho(false);
  Screen screen;
  for (auto _ : state) screen.app.Step(1.0f / 60.0f);
  // A fixed number, to be changed together with the cell loop.
  state.counters["widgets"] = 300;
}
BENCHMARK(BM_SteadyFrame)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
