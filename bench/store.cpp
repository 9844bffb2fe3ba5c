// The local chat store on a real file: the newest page of one companion with 1,000 and with
// 100,000 messages across 20 companions (paging must not grow with history), storing one
// message, marking 1,000 rows read in one job, and opening the store with its integrity check.
// Each figure is one whole store operation as the game sees it: the job on the database worker
// and its result back on the main thread.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/Pool.h"
#include "data/Game.h"
#include "data/GamePlayGroup.h"
#include "data/PlayerSecret.h"
#include "data/SqliteHelper.h"
#include "engine/io/Paths.h"
#include "engine/kernel/App.h"
#include "engine/kernel/Log.h"

namespace {

constexpr int COMPANIONS = 20;
constexpr int64_t FIRST_BOT = 1000;

// One store over a file holding `messages` rows spread evenly over the companions, interleaved
// as real chats are. Made once per size and kept for the run.
class BenchStore {
public:
  explicit BenchStore(int64_t messages) {
    engine::Log::SetEcho(false);
    m_Dir = std::filesystem::temp_directory_path() /
            ("sorrel-bench-store-" + std::to_string(::getpid()) + "-" + std::to_string(messages));
    std::filesystem::remove_all(m_Dir);
    engine::Paths::SetDataDir(m_Dir);
    auto player = std::make_shared<ZEV::PlayerSecret>();
    for (int i = 0; i < COMPANIONS; ++i) {
      auto gf = std::make_shared<ZEV::GirlFriend>();
      gf->id = FIRST_BOT + i;
      player->listGirlFriend.push_back(gf);
    }
    ZEV::Pool::Set(player);
    ZEV::Pool::Set(std::make_shared<ZEV::Game>());
    group = app.GetScene().CreateRoot("GamePlayGroup")->AddComponent<ZEV::GamePlayGroup>();
    Await(group->InitSqliteDatabase());
    Await(ZEV::SqliteHelper::DB().Run([messages](engine::DbSession& s) {
      s.Transaction([&] {
        for (int64_t i = 0; i < messages; ++i) {
          ZEV::ChatMessageInfo row;
          row.botId = FIRST_BOT + i % COMPANIONS;
          row.isUser = i % 2 == 0;
          row.isReaded = true;
          row.message = "message number " + std::to_string(i) + " with a typical length of chat text";
          ZEV::ChatMessageInfo::Table().Insert(s, row.ToValues());
        }
      });
    }));
  }
  ~BenchStore() {
    ZEV::SqliteHelper::Close();
    std::error_code ec;
    std::filesystem::remove_all(m_Dir, ec);
  }

  template <typename T>
  void Await(const engine::Promise<T>& promise) {
    while (promise.IsPending()) {
      ZEV::SqliteHelper::DB().Drain();
      app.Step(0.0f);
    }
    if (!promise.GetOutcome().Resolved()) engine::Log::Error("bench step failed: " + promise.GetOutcome().reason);
  }

  engine::App app;
  ZEV::GamePlayGroup* group = nullptr;

private:
  std::filesystem::path m_Dir;
};

// The store for this size; made when a benchmark first asks for it.
BenchStore& Store(int64_t messages) {
  static std::unique_ptr<BenchStore> s_Store;
  static int64_t s_Messages = -1;
  if (s_Messages != messages) {
    s_Store.reset();
    s_Store = std::make_unique<BenchStore>(messages);
    s_Messages = messages;
  }
  return *s_Store;
}

void BM_NewestPageOfTen(benchmark::State& state) {
  BenchStore& store = Store(state.range(0));
  const int64_t bot = FIRST_BOT + 7;
  for (auto _ : state) {
    store.group->ClearCacheChatContent(bot);
    store.Await(store.group->GetListChatMessage(bot, false));
  }
  ZEV::GamePlayGroup::PagePtr page;
  store.group->TryGetCacheListChat(bot, page);
  state.counters["rows"] = page ? static_cast<double>(page->data.size()) : 0;
}
BENCHMARK(BM_NewestPageOfTen)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_StoreOneMessage(benchmark::State& state) {
  BenchStore& store = Store(state.range(0));
  const int64_t bot = FIRST_BOT + 3;
  const ZEV::ChatMessage message(1, "a new message from the player", true, false, "", ZEV::MsgStatus::Sending);
  store.Await(store.group->GetListChatMessage(bot, false));
  int stored = 0;
  for (auto _ : state) {
    store.Await(store.group->AddChatContent(bot, message));
    if (++stored % 1000 == 0) {  // keep the cached page at a chat's size
      state.PauseTiming();
      store.group->ClearCacheChatContent(bot);
      store.Await(store.group->GetListChatMessage(bot, false));
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_StoreOneMessage)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_MarkThousandRowsRead(benchmark::State& state) {
  BenchStore& store = Store(state.range(0));
  const int64_t bot = FIRST_BOT + 11;
  for (auto _ : state) {
    state.PauseTiming();
    store.Await(ZEV::SqliteHelper::DB().Run([bot](engine::DbSession& s) {
      s.Execute(
          "UPDATE ChatMessageInfo SET isReaded = 0 WHERE id IN "
          "(SELECT id FROM ChatMessageInfo WHERE botId = ? ORDER BY id DESC LIMIT 1000)",
          {bot});
    }));
    state.ResumeTiming();
    store.Await(store.group->SetOldChatReaded(bot));
  }
}
BENCHMARK(BM_MarkThousandRowsRead)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same write measured inside its job in the worker's own CPU time, so the figure does not
// depend on how busy the machine is.
void BM_MarkThousandRowsReadWorkerCpu(benchmark::State& state) {
  BenchStore& store = Store(state.range(0));
  const int64_t bot = FIRST_BOT + 11;
  double totalMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    store.Await(ZEV::SqliteHelper::DB().Run([bot](engine::DbSession& s) {
      s.Execute(
          "UPDATE ChatMessageInfo SET isReaded = 0 WHERE id IN "
          "(SELECT id FROM ChatMessageInfo WHERE botId = ? ORDER BY id DESC LIMIT 1000)",
          {bot});
    }));
    state.ResumeTiming();
    auto job = ZEV::SqliteHelper::DB().Run([bot](engine::DbSession& s) {
      timespec a{}, b{};
      clock_gettime(CLOCK_THREAD_CPUTIME_ID, &a);
      s.Execute("UPDATE \"ChatMessageInfo\" SET \"isReaded\" = 1 WHERE \"botId\" = ? AND IFNULL(\"isReaded\", 0) = 0",
                {bot});
      clock_gettime(CLOCK_THREAD_CPUTIME_ID, &b);
      return (b.tv_sec - a.tv_sec) * 1e3 + (b.tv_nsec - a.tv_nsec) / 1e6;
    });
    store.Await(job);
    totalMs += job.GetOutcome().value.value_or(0);
  }
  state.counters["worker_cpu_ms"] = benchmark::Counter(totalMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MarkThousandRowsReadWorkerCpu)->Arg(100000)->Unit(benchmark::kMillisecond);

// The start-up opening of the store: a fresh connection to a file of 100,000 messages, with the
// integrity check a damaged file is caught by (Close, then the first job opens and checks).
void BM_OpenAndCheckTheStore(benchmark::State& state) {
  BenchStore& store = Store(state.range(0));
  for (auto _ : state) {
    ZEV::SqliteHelper::Close();
    store.Await(ZEV::SqliteHelper::DB().Open());
  }
}
BENCHMARK(BM_OpenAndCheckTheStore)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
