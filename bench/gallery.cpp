// The newer gallery's overview grid (three pictures a row) scrolled at constant speed, drawn into
// the 540x960 offscreen picture, with 20 and with 500 distinct 360x540 pictures that come from
// their cache files through the backend client's picture layers. Frames are told apart by
// whether a row entered or left the view: steady frames (layout and drawing only) should cost the
// same whatever the count and allocate nothing; a frame where a row enters binds it (its
// pictures are decoded on the picture worker, not in the frame). Counters: the mean steady
// frame, the mean and slowest frame with a row entering and the slowest binding of entering rows
// (the list's scroll step that asks for their views), heap allocations per steady frame, row views
// made, the most textures cards held at once against (rows in view + 2) x 3, the memory cache's
// bytes against its 128 MiB bound, and the process's peak RSS.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "backend/NetworkGroup.h"
#include "backend/PictureFiles.h"
#include "bench/AllocationCounter.h"
#include "companion/GalleryScroller.h"
#include "companion/GirlFriendPhotoCard.h"
#include "companion/ScreenGalleryV2.h"
#include "core/EconomyDataConfig.h"
#include "core/GameConfig.h"
#include "core/Pool.h"
#include "data/Game.h"
#include "data/GirlFriend.h"
#include "data/PlayerSecret.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/kernel/App.h"
#include "engine/kernel/Dispatcher.h"
#include "engine/kernel/Log.h"
#include "engine/media/Texture.h"
#include "engine/render/SdlRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ListView.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr float STEP = 4;  // canvas units per frame
constexpr int WIDTH = 360;
constexpr int HEIGHT = 540;
// Frames after a row entered or a picture arrived that still belong to it (the picture's answer
// from the worker, its first upload to the renderer); after them a frame is steady.
constexpr int SETTLE_FRAMES = 8;

std::string UrlOf(int n) { return "http://127.0.0.1:9/static/images/gallery_bench_" + std::to_string(n) + ".png"; }

// A picture of its own for n: bands and a gradient that move with n (small as PNG, unlike noise).
engine::media::Texture PictureOf(int n) {
  engine::media::Texture picture(WIDTH, HEIGHT);
  auto& px = picture.MutablePixels();
  for (int y = 0; y < HEIGHT; ++y)
    for (int x = 0; x < WIDTH; ++x) {
      const size_t i = (static_cast<size_t>(y) * WIDTH + static_cast<size_t>(x)) * 4;
      px[i] = static_cast<uint8_t>((x + n * 37) & 0xff);
      px[i + 1] = static_cast<uint8_t>(((y / 12) * 29 + n * 11) & 0xff);
      px[i + 2] = static_cast<uint8_t>((x * y / 97 + n) & 0xff);
      px[i + 3] = 255;
    }
  return picture;
}

class GalleryGrid {
public:
  explicit GalleryGrid(int pictures) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::Log::SetEcho(false);
    m_Dir = std::filesystem::temp_directory_path() / ("sorrel-bench-gallery-" + std::to_string(::getpid()) + "-" +
                                                      std::to_string(pictures));
    std::filesystem::remove_all(m_Dir);
    engine::Paths::SetDataDir(m_Dir);
    ZEV::Pool::ClearAll();
    auto gf = std::make_shared<ZEV::GirlFriend>();
    gf->id = 1;
    gf->firstName = "Mia";
    for (int n = 0; n < pictures; ++n) {
      const auto png = PictureOf(n).EncodePng();
      engine::Files::WriteAtomic(ZEV::PictureFiles::PathOf(ZEV::PictureFiles::CacheKey(UrlOf(n))),
                                 std::string(png.begin(), png.end()), 0600);
      gf->listImageUrl.push_back(UrlOf(n));
    }
    gf->avatar = gf->listImageUrl.front();
    ZEV::Pool::Get<ZEV::PlayerSecret>()->curGF = gf;
    ZEV::Pool::Get<ZEV::Game>()->EmptyGF = std::make_shared<ZEV::GirlFriend>();
    config.economyDataConfig = std::make_unique<ZEV::EconomyDataConfig>();
    ZEV::EconomyIAPConfig price;
    price.prices.push_back({ZEV::PlayerSecret::CurrencyType::gold, 20});
    config.economyDataConfig->config.galleryCost = {price};
    ZEV::Pool::Set(&config);
    ZEV::Pool::Set(network.get());

    renderer = engine::SdlRenderer::CreateOffscreen(app);
    engine::Node* root = engine::ui::CreateCanvas(app.GetScene(), "UI")->GetNode();
    screen = ZEV::ScreenGalleryV2::Create(root);
    screen->isShowDetail = false;
    app.GetScene().Activate();
    app.Step(FRAME);
    screen->Show();
    list = screen->gfScroller->List();
    // Warm up: one pass over the whole grid, so every kind of view and glyph exists.
    for (int i = 0; i < 4000 && !(position == 0 && i > 0); ++i) Frame();
    position = 0;
    list->SetScrollPosition(0);
    Settle();
    made = list->MadeCellCount();
  }
  ~GalleryGrid() {
    app.GetScene().Clear();
    network.reset();
    ZEV::Pool::ClearAll();
    std::filesystem::remove_all(m_Dir);
  }
  // One frame; the time the list took to bind the rows that came into view goes to *bindMs.
  void Frame(double* bindMs = nullptr) {
    position += STEP;
    if (position > list->ScrollSize()) position = 0;
    const auto t0 = std::chrono::steady_clock::now();
    list->SetScrollPosition(position);
    if (bindMs) *bindMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    app.Step(FRAME);
  }
  void Settle() {
    for (int i = 0; i < 30; ++i) {
      engine::Dispatcher::Main().WaitForWork(2);
      app.Step(FRAME);
    }
  }
  int TexturesHeld() const {
    int held = 0;
    for (const auto& weak : screen->gfScroller->Cells)
      if (const ZEV::GalleryPhoto* row = weak.Get())
        for (const ZEV::GirlFriendPhotoCard* card : row->gfPhotoCard) held += card->Texture() != nullptr;
    return held;
  }

  engine::App app;
  engine::ui::UiSystem ui{app};
  engine::TweenSystem tweens{app};
  std::unique_ptr<engine::SdlRenderer> renderer;
  std::unique_ptr<ZEV::NetworkGroup> network = std::make_unique<ZEV::NetworkGroup>();
  ZEV::GameConfig config;
  ZEV::ScreenGalleryV2* screen = nullptr;
  engine::ui::ListView* list = nullptr;
  float position = 0;
  int made = 0;

private:
  std::filesystem::path m_Dir;
};

void BM_GalleryGrid(benchmark::State& state) {
  GalleryGrid grid(static_cast<int>(state.range(0)));
  double steadyMs = 0, enterMs = 0, enterMaxMs = 0, bindMaxMs = 0;
  long steadyFrames = 0, enterFrames = 0, steadyAllocations = 0;
  int heldMax = 0, visibleMax = 0, sinceChange = 0;
  for (auto _ : state) {
    const int start = grid.list->StartDataIndex(), end = grid.list->EndDataIndex();
    const int heldBefore = grid.TexturesHeld();
    double bindMs = 0;
    const long allocationsBefore = bench_support::AllocationCount();
    const auto t0 = std::chrono::steady_clock::now();
    grid.Frame(&bindMs);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    const long allocations = bench_support::AllocationCount() - allocationsBefore;
    const int held = grid.TexturesHeld();
    const bool entered = start != grid.list->StartDataIndex() || end != grid.list->EndDataIndex();
    if (entered) {
      enterMs += ms;
      enterMaxMs = std::max(enterMaxMs, ms);
      bindMaxMs = std::max(bindMaxMs, bindMs);
      ++enterFrames;
      sinceChange = 0;
    } else if (held != heldBefore) {
      sinceChange = 0;  // a picture arrived or went: the tail of a row entering
    } else if (++sinceChange > SETTLE_FRAMES) {
      steadyMs += ms;
      ++steadyFrames;
      steadyAllocations += allocations;
    }
    heldMax = std::max(heldMax, held);
    visibleMax = std::max(visibleMax, grid.list->EndDataIndex() - grid.list->StartDataIndex() + 1);
  }
  struct rusage usage {};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["rows"] = grid.list->NumberOfCells();
  state.counters["steady_frames"] = static_cast<double>(steadyFrames);
  state.counters["steady_ms"] = steadyFrames ? steadyMs / static_cast<double>(steadyFrames) : 0;
  state.counters["enter_ms"] = enterFrames ? enterMs / static_cast<double>(enterFrames) : 0;
  state.counters["enter_max_ms"] = enterMaxMs;
  state.counters["bind_max_ms"] = bindMaxMs;
  state.counters["allocs/steady"] =
      steadyFrames ? static_cast<double>(steadyAllocations) / static_cast<double>(steadyFrames) : 0;
  state.counters["row_views"] = grid.list->MadeCellCount();
  state.counters["row_views_bound"] = visibleMax + 2;
  state.counters["textures_held"] = heldMax;
  state.counters["textures_bound"] = (visibleMax + 2) * ZEV::ScreenGallery::GRID_PHOTO_PER_LINE;
  state.counters["cache_MiB"] = static_cast<double>(grid.network->MemoryCache().Bytes()) / (1 << 20);
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_GalleryGrid)->Arg(20)->Arg(500)->Iterations(3000)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
