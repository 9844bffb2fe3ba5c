// The player record: encode and decode with 10 companions and 200 story reply options, and one
// save as the data controller makes it (JSON, enciphered, preference file replaced atomically).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/JsonDotNetModule.h"
#include "core/SecurePlayerPrefsModule.h"
#include "data/PlayerSecret.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "engine/io/SecurePrefs.h"

namespace {

std::shared_ptr<ZEV::PlayerSecret> MakeRecord() {
  auto p = std::make_shared<ZEV::PlayerSecret>();
  p->accessToken = "bench-token-0123456789abcdef";
  p->session = 42;
  for (int i = 0; i < 10; ++i) {
    auto gf = std::make_shared<ZEV::GirlFriend>();
    gf->id = 1000 + i;
    gf->firstName = "Companion " + std::to_string(i);
    gf->style = "anime";
    for (int k = 0; k < 6; ++k) gf->listImageUrl.push_back("http://127.0.0.1:3000/pictures/" + std::to_string(i * 10 + k) + ".png");
    gf->avatar = gf->listImageUrl.front();
    gf->storyGF = std::make_shared<ZEV::StoryGF>();
    gf->storyGF->introduce = "{girl_name} waves at you from across the street.";
    p->listGirlFriend.push_back(gf);
    p->dictNotiStory[gf->id] = i % 2 == 0;
  }
  for (int i = 0; i < 200; ++i) {
    ZEV::ChatStoryOption o;
    o.id = i;
    o.type = "text";
    o.content = "Option number " + std::to_string(i) + ": tell me more about your day";
    o.parentId = i / 2;
    o.promptId = i % 7;
    p->dictChatOption[1000 + i % 10].push_back(o);
  }
  p->SetCurrency(ZEV::PlayerSecret::CurrencyType::gold, 125.5f);
  p->SetCurrency(ZEV::PlayerSecret::CurrencyType::energy, 37);
  return p;
}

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
