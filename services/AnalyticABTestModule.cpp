#include "services/AnalyticABTestModule.h"

#include <algorithm>
#include <cctype>

#include "services/DataServiceRef.h"

namespace ZEV {

bool ABTestConfig::IsPlatform(const std::string& other) const {
  auto blank = [](const std::string& s) { return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); }); };
  if (blank(other) || blank(platform)) return true;
  return other.size() == platform.size() &&
         std::equal(other.begin(), other.end(), platform.begin(),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)); });
}

const engine::JsonTable<ABTestConfig>& ABTestConfig::JsonTable() {
  static const auto table = engine::JsonTable<ABTestConfig>()
                                .Field("KeyName", &ABTestConfig::KeyName)
                                .Field("IsActive", &ABTestConfig::IsActive)
                                .Field("IsOnlyNewInstall", &ABTestConfig::IsOnlyNewInstall)
                                .Field("IsOverride", &ABTestConfig::IsOverride)
                                .Field("ListEventsAB", &ABTestConfig::ListEventsAB)
                                .Field("ListRandomRatio", &ABTestConfig::ListRandomRatio)
                                .Field("DefaultValue", &ABTestConfig::DefaultValue)
                                .Field("IsForceValue", &ABTestConfig::IsForceValue)
                                .Field("ForceValue", &ABTestConfig::ForceValue)
                                .Field("platform", &ABTestConfig::platform);
  return table;
}

void AnalyticABTestModule::SetUpTest(std::shared_ptr<ABTestConfig> config, int, bool,
                                     std::function<void(const std::string&)>) {
  if (!config || config->KeyName.empty()) return;
  m_Configs[config->KeyName] = std::move(config);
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
