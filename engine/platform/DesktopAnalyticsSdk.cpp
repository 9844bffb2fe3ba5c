/*
 * Stands in for an analytics service by turning each event and user property into one JSON record,
 * appended to a file and echoed to the log. Answers to callers go through the main dispatcher
 * instead of being given inside the call.
 */
#include "engine/platform/DesktopAnalyticsSdk.h"

#include <cstdio>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "engine/kernel/Dispatcher.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Random.h"

namespace engine {

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  // Reached only by a value outside the enumerators; with no default case, a compiler can warn
  // when a new status lacks a name.
  return "UnavailableOther";
}

void DesktopAnalyticsSdk::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  Dispatcher::Main().Post([done = std::move(done)]() {
    if (done) done(DependencyStatus::Available);
  });
}

void DesktopAnalyticsSdk::LogEvent(const std::string& name, const std::vector<AnalyticsSdkParam>& params) {
  JsonNode record = JsonNode::object();
  record["kind"] = "event";
  record["name"] = name;
  // Starting from an empty object makes an event without parameters store {} and not null.
  JsonNode& out = record["params"] = JsonNode::object();
  // The visit stores the value in its own type, so a number stays a number; if a name occurs
  // twice, the last value wins.
  for (const auto& p : params) std::visit([&](const auto& v) { out[p.name] = v; }, p.value);
  m_File.Append(record);
  Log::Info("[analytics sdk] " + Json::Dump(record));
}

void DesktopAnalyticsSdk::SetUserProperty(const std::string& name, const std::string& value) {
  JsonNode record = JsonNode::object();
  record["kind"] = "user_property";
  record["name"] = name;
  record["value"] = value;
  m_File.Append(record);
  Log::Info("[analytics sdk] " + Json::Dump(record));
}

void DesktopAnalyticsSdk::RequestAppInstanceId(std::function<void(const std::string&, const std::string&)> done) {
  const auto path = Paths::DataDir() / JsonLinesFile::FOLDER / "app_instance_id";
  std::string id = Files::ReadAll(path).value_or("");
  if (id.empty()) {
    // Room for 16 hex digits and the terminator. The first pass fills 0 to 7 and ends at 8; the
    // second overwrites that terminator, fills 8 to 15 and ends at 16.
    char buf[17];
    for (int i = 0; i < 2; ++i)
      std::snprintf(buf + i * 8, 9, "%08x", static_cast<unsigned>(Random::Shared().Engine()() & 0xffffffffu));
    id = buf;
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    // A failed write still hands out the id for this call, but the next request finds no file and
    // makes another.
    if (!Files::WriteAtomic(path, id)) Log::Warning("analytics sdk: cannot keep the app instance id");
  }
  Dispatcher::Main().Post([done = std::move(done), id]() {
    if (done) done(id, "");
  });
}

}  // namespace engine
