// The support log file as the settings popup makes it, on the main thread in one frame: a full
// support log (5,000 captured lines), a player record of about 30 KB, the services record and the
// two extras, built, enciphered and written atomically to log.txt.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/PlayerRecordFixture.h"
#include "core/Controllers.h"
#include "core/EventController.h"
#include "core/JsonDotNetModule.h"
#include "core/Pool.h"
#include "core/SaveLog.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "engine/kernel/App.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Node.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"
#include "tests/support/TempDataDir.h"

// Times the hub writing the complete support file, over and over to the same path in a temporary
// folder. The log lines and the player record are placed in shared storage first, and the hub is
// given its key before the first save. The two extras are passed with each call. After the App is
// gone, the shared log, controllers and pool are emptied so that nothing carries over.
static void BM_SaveLogToFileFullLog(benchmark::State& state) {
  sorrel_test::TempDataDir dir("bench-support-log");
  engine::Log::SetEcho(false);
  // Capture stops before the log is emptied, so that engine output does not mix with the generated
  // lines.
  ZEV::SaveLog::StopCapture();
  ZEV::SaveLog::GetLog().clear();
  for (int i = 0; i < static_cast<int>(ZEV::SaveLog::MAX_LINES); ++i)
    ZEV::SaveLog::AddLog(ZEV::Logs{"GetChat botId:" + std::to_string(1000 + i % 10) + " page 2 loaded in 12 ms, 10 rows, " +
                                       "has more: true (line " + std::to_string(i) + ")",
                                   "", engine::LogType::Log, "03/05/2024 10:00:00"});
  auto record = bench_fixture::MakeRecord();
  // Size of the record as plain JSON, reported beside the file size to show how much of the file
  // it may account for.
  const size_t recordBytes = engine::Json::ToJson(*record).size();
  ZEV::Pool::Set<ZEV::PlayerSecret>(record);
  size_t fileBytes = 0;
  {
    engine::App app;
    auto* hub = app.GetScene().CreateRoot("Bus")->AddChild("Services")->AddComponent<ZEV::ServicesController>();
    hub->config->supportLogKey = "bench-key-0123456789abcdefghijkl";
    const ZEV::ServicesController::AdditionalData extras = {
        {"Image Data", R"({"renderId":"r-1","id":3,"imageId":"img-3","source":"server","imageUrl":"http://127.0.0.1:3000/static/3.png"})"},
        {"Device Info", R"({"deviceModel":"desktop","os":"Linux"})"}};
    for (auto _ : state) {
      bool ok = hub->SaveLogToFile(extras);
      benchmark::DoNotOptimize(ok);
    }
    // Read after the loop, so it costs no measured time. A file that cannot be read is reported as
    // 0 bytes.
    fileBytes = engine::Files::ReadAll(dir.Path() / "log.txt").value_or("").size();
  }
  state.counters["record_bytes"] = static_cast<double>(recordBytes);
  state.counters["file_bytes"] = static_cast<double>(fileBytes);
  ZEV::SaveLog::GetLog().clear();
  ZEV::EventController::ResetStaticsForTests();
  ::Controllers::ClearAll();
  ZEV::Pool::ClearAll();
  engine::Log::SetEcho(true);
}
// Wall time also counts the waiting for the disk, which CPU time would leave out.
BENCHMARK(BM_SaveLogToFileFullLog)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
