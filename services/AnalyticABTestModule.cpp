#include "services/AnalyticABTestModule.h"

#include <algorithm>
#include <cctype>
#include <span>

#include "core/MathHelper.h"
#include "engine/kernel/Log.h"
#include "services/DataServiceRef.h"

namespace ZEV {

namespace {

bool IsBlank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}

void Fail(const std::string& message) { engine::Log::Error("AB " + message); }

}  // namespace

AnalyticABTestModule::AnalyticABTestModule(IDataService* data, std::shared_ptr<ABTestRandom> random)
    : m_Data(data), m_Random(random ? std::move(random) : std::make_shared<ABTestRandom>()) {}

bool AnalyticABTestModule::CheckTest(const ABTestConfig& config) const {
  const std::string& key = config.KeyName;
  bool ok = true;
  auto fail = [&](const std::string& message) {
    Fail(message);
    ok = false;
  };
  if (IsBlank(key)) {
    fail("Key name is empty");
  } else if (!config.TryDate()) {
    // Undated tests cannot be ordered against the others, so they cannot take part.
    fail("Key name has no date after its last \"_\":" + key);
  }
  if (m_Configs.count(key)) fail("Duplicate key name");
  const auto& events = config.ListEventsAB;
  for (size_t i = 0; i < events.size(); ++i) {
    if (IsBlank(events[i])) fail("event name is empty:" + key);
    if (std::find(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(i), events[i]) !=
        events.begin() + static_cast<std::ptrdiff_t>(i))
      fail("Duplicate event name:" + key);
  }
  const auto& ratio = config.ListRandomRatio;
  if (ratio.size() != events.size()) fail("Event array and ratio array are not same size:" + key);
  int64_t sum = 0;
  for (size_t i = 0; i < ratio.size(); ++i) {
    sum += ratio[i];
    if (ratio[i] == 0)
      engine::Log::Warning("AB ratio = 0: " + key + "," + (i < events.size() ? events[i] : std::string("(no variant)")) +
                           " (warning)");
  }
  if (sum == 0) fail("Sum ratio = 0:" + key);
  if (config.IsForceValue && (config.ForceValue < 0 || static_cast<size_t>(config.ForceValue) >= events.size()))
    fail("Force value is outside the variant list:" + key);
  return ok;
}

void AnalyticABTestModule::SetUpTest(std::shared_ptr<ABTestConfig> config, int versionCode, bool isNewInstall,
                                     std::function<void(const std::string&)> actionLog) {
  if (!config) {
    Fail("Key name is empty");
    return;
  }
  if (!CheckTest(*config)) return;
  const std::string key = config->KeyName;
  m_Configs[key] = config;

  const int count = static_cast<int>(config->ListEventsAB.size());
  if (!config->IsActive || count == 0 || (config->IsOnlyNewInstall && !isNewInstall)) return;
  if (HasValue(key)) return;  // drawn once per player; kept across runs and versions

  const int index = GetRandomIndexByRatioList(config->ListRandomRatio, count);
  const int value = config->IsForceValue ? config->ForceValue : index % count;
  if (m_Data) {
    m_Data->SetInt(key, value);
    m_Data->SetInt(VERSION_PREFIX + key, versionCode);
  }
  if (actionLog) actionLog(config->ListEventsAB[static_cast<size_t>(value)]);
  engine::Log::Info("AB Test: " + key);
  engine::Log::Info("AB Value: " + std::to_string(value));
}

int AnalyticABTestModule::GetRandomIndexByRatioList(const std::vector<int32_t>& ratio, int itemLength) {
  return MathHelper::GetRandomIndexByRatioList(std::span<const int32_t>(ratio), itemLength, *m_Random);
}

bool AnalyticABTestModule::IsActive(const std::string& keyNameAB) const {
  auto* c = GetConfig(keyNameAB);
  return c && c->IsActive;
}

bool AnalyticABTestModule::HasValue(const std::string& keyNameAB) const { return m_Data && m_Data->HasKey(keyNameAB); }

int AnalyticABTestModule::GetValue(const std::string& keyNameAB, int defaultValue) const {
  auto* c = GetConfig(keyNameAB);
  if (!c) return m_Data ? m_Data->GetInt(keyNameAB, defaultValue) : defaultValue;
  if (c->IsForceValue) return c->ForceValue;
  const int v = m_Data ? m_Data->GetInt(keyNameAB, c->DefaultValue) : c->DefaultValue;
  if (v < 0 || c->ListEventsAB.empty()) return v;
  return v % static_cast<int>(c->ListEventsAB.size());
}

void AnalyticABTestModule::SetValue(const std::string& keyNameAB, int value) {
  if (m_Data) m_Data->SetInt(keyNameAB, value);
}

ABTestConfig* AnalyticABTestModule::GetConfig(const std::string& keyNameAB) const {
  auto it = m_Configs.find(keyNameAB);
  return it == m_Configs.end() ? nullptr : it->second.get();
}

}  // namespace ZEV
