// The player record: encode and decode with 10 companions and 200 story reply options, and one
// save as the data controller makes it (JSON, enciphered, preference file replaced atomically).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/PlayerRecordFixture.h"
#include "core/JsonDotNetModule.h"
#include "core/SecurePlayerPrefsModule.h"
#include "data/PlayerSecret.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "engine/io/SecurePrefs.h"

namespace {

using bench_fixture::MakeRecord;

void BM_EncodePlayerRecord(benchmark::State& state) {
  auto p = MakeRecord();
  size_t bytes = 0;
  for (auto _ : state) {
    std::string text = engine::Json::ToJson(*p);
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodePlayerRecord)->Unit(benchmark::kMicrosecond);

void BM_DecodePlayerRecord(benchmark::State& state) {
  auto p = MakeRecord();
  const std::string text = engine::Json::ToJson(*p);
  for (auto _ : state) {
    auto r = engine::Json::FromJson<ZEV::PlayerSecret>(text);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_DecodePlayerRecord)->Unit(benchmark::kMicrosecond);

// The JSON library's own parse of the same text, for comparison with the whole decode.
void BM_ParseOnly(benchmark::State& state) {
  auto p = MakeRecord();
  const std::string text = engine::Json::ToJson(*p);
  for (auto _ : state) {
    auto node = engine::Json::Parse(text);
    benchmark::DoNotOptimize(node);
  }
}
BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMicrosecond);

void BM_SavePlayerRecord(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / ("sorrel-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  engine::Prefs::SetFile(dir / "prefs.json");
  engine::SecurePrefs::SetKeyFile(dir / "prefs.key");
  ZEV::SecurePlayerPrefsModule store(std::make_shared<ZEV::JsonDotNetModule>());
  auto p = MakeRecord();
  store.Save();
  for (auto _ : state) {
    store.SetObject("PlayerData", p);
    benchmark::DoNotOptimize(store.Save());
  }
  engine::Prefs::SetFile({});
  engine::SecurePrefs::SetKeyFile({});
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SavePlayerRecord)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
