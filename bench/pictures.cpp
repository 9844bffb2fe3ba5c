// Picture textures by URL through the backend client's three layers, on a noisy 512 x 512 PNG
// (about 1 MiB of PNG, 1 MiB of pixels): (a) a memory hit; (b) a file hit with the memory cache
// emptied before each lookup (read and decode on the picture worker, the result back through
// the main-thread queue, the texture inserted); (c) the bare decode the file hit pays for. Then
// 1,000 distinct pictures through the URL form: the cache never holds more than its budget
// (128 MiB of pixels) and the process's peak RSS stays bounded.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "backend/NetworkGroup.h"
#include "backend/PictureFiles.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/kernel/App.h"
#include "engine/kernel/Dispatcher.h"
#include "engine/kernel/Log.h"
#include "engine/media/Texture.h"

namespace {

constexpr int SIDE = 512;
constexpr int DISTINCT = 1000;

std::string UrlOf(int n) { return "http://127.0.0.1:9/static/images/bench_" + std::to_string(n) + ".png"; }

// One backend client over a data folder holding the noisy picture as the kept file of bench_0
// and, as hard links to the same file, of bench_1 .. bench_999.
class PictureBench {
public:
  PictureBench() {
    engine::Log::SetEcho(false);
    m_Dir = std::filesystem::temp_directory_path() / ("sorrel-bench-pictures-" + std::to_string(::getpid()));
    std::filesystem::remove_all(m_Dir);
    engine::Paths::SetDataDir(m_Dir);

    engine::media::Texture noisy(SIDE, SIDE);
    std::mt19937 random(7);
    for (uint8_t& byte : noisy.MutablePixels()) byte = static_cast<uint8_t>(random());
    for (size_t i = 3; i < noisy.Pixels().size(); i += 4) noisy.MutablePixels()[i] = 255;
    const std::vector<uint8_t> encoded = noisy.EncodePng();
    png.assign(encoded.begin(), encoded.end());
    const auto first = FileOf(0);
    engine::Files::WriteAtomic(first, png, 0600);
    for (int n = 1; n < DISTINCT; ++n) std::filesystem::create_hard_link(first, FileOf(n));
  }
  ~PictureBench() {
    group.reset();
    std::filesystem::remove_all(m_Dir);
  }

  static std::filesystem::path FileOf(int n) {
    return ZEV::PictureFiles::PathOf(ZEV::PictureFiles::CacheKey(UrlOf(n)));
  }
  // The URL's texture, running the main-thread queue until the lookup settles.
  std::shared_ptr<engine::media::Texture> Lookup(const std::string& url) {
    auto promise = group->GetImageTextureAsync(url);
    while (promise.IsPending()) {
      engine::Dispatcher::Main().WaitForWork(5);
      engine::Dispatcher::Main().Drain();
    }
    const auto& outcome = promise.GetOutcome();
    return outcome.HasValue() ? *outcome.value : nullptr;
  }

  engine::App app;
  std::unique_ptr<ZEV::NetworkGroup> group = std::make_unique<ZEV::NetworkGroup>();
  std::string png;

private:
  std::filesystem::path m_Dir;
};

PictureBench& Bench() {
  static PictureBench s_Bench;
  return s_Bench;
}

void BM_MemoryHit(benchmark::State& state) {
  PictureBench& b = Bench();
  if (!b.Lookup(UrlOf(0))) state.SkipWithError("no picture");
  for (auto _ : state) benchmark::DoNotOptimize(b.Lookup(UrlOf(0)));
}
BENCHMARK(BM_MemoryHit)->Unit(benchmark::kMicrosecond);

void BM_FileHit(benchmark::State& state) {
  PictureBench& b = Bench();
  for (auto _ : state) {
    b.group->MemoryCache().Clear();
    if (!b.Lookup(UrlOf(0))) state.SkipWithError("no picture");
  }
}
BENCHMARK(BM_FileHit)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BareDecode(benchmark::State& state) {
  PictureBench& b = Bench();
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(b.png.data()), b.png.size());
  for (auto _ : state) benchmark::DoNotOptimize(engine::media::Texture::Decode(bytes));
}
BENCHMARK(BM_BareDecode)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ThousandDistinctPicturesStayInTheBudget(benchmark::State& state) {
  PictureBench& b = Bench();
  size_t most = 0;
  for (auto _ : state) {
    b.group->MemoryCache().Clear();
    for (int n = 0; n < DISTINCT; ++n) {
      if (!b.Lookup(UrlOf(n))) state.SkipWithError("no picture");
      most = std::max(most, b.group->MemoryCache().Bytes());
    }
  }
  struct rusage usage {};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["cache_peak_MiB"] = static_cast<double>(most) / (1 << 20);
  state.counters["cache_budget_MiB"] = static_cast<double>(b.group->MemoryCache().Budget()) / (1 << 20);
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  if (most > b.group->MemoryCache().Budget()) state.SkipWithError("the cache went over its budget");
}
BENCHMARK(BM_ThousandDistinctPicturesStayInTheBudget)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
