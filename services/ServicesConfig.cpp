/*
 * Builds the services configuration and answers questions that depend on the platform or on list
 * order. LoadFromFile reads the JSON, then the event table it names, then values from the
 * environment, which are applied last so that they win over the file. ApplySettingsFile can
 * afterwards supply a support log key if the environment gave none. The A/B, remote and waterfall
 * methods work on the loaded lists, and some of them change those lists in place.
 */
#include "services/ServicesConfig.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/kernel/Log.h"

namespace ZEV {

namespace {
std::string Lower(std::string s) {
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
  // plain char can hold for non-ASCII bytes.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  // getenv gives null for an unset variable, and a std::string must not be built from null; unset
  // and empty look the same to callers.
  return v ? std::string(v) : std::string();
}
}  // namespace

// abTest holds the KeyName of the test that SetActiveAbByVersion turns on for this platform.
const engine::JsonTable<ServicesConfig::VersionConfig>& ServicesConfig::VersionConfig::JsonTable() {
  static const auto table = engine::JsonTable<VersionConfig>()
                                .Field("version", &VersionConfig::version)
                                .Field("abTest", &VersionConfig::abTest);
  return table;
}

// adjustConfig, adjustEventConfig and supportLogKey are not listed because LoadFromFile fills them
// from other sources.
const engine::JsonTable<ServicesConfig>& ServicesConfig::JsonTable() {
  static const auto table = engine::JsonTable<ServicesConfig>()
                                .Field("projectChecklistUrl", &ServicesConfig::projectChecklistUrl)
                                .Field("bundleVersion", &ServicesConfig::bundleVersion)
                                .Field("isVersionByPlatform", &ServicesConfig::isVersionByPlatform)
                                .Field("platform", &ServicesConfig::platform)
                                .Field("versionAndroid", &ServicesConfig::versionAndroid)
                                .Field("versionIOS", &ServicesConfig::versionIOS)
                                .Field("abTestConfigs", &ServicesConfig::abTestConfigs)
                                .Field("IsTestNoAnalytic", &ServicesConfig::IsTestNoAnalytic)
                                .Field("dailyMissionConfigs", &ServicesConfig::dailyMissionConfigs)
                                .Field("IsNoAds", &ServicesConfig::IsNoAds)
                                .Field("IsEditorAdsLoaded", &ServicesConfig::IsEditorAdsLoaded)
                                .Field("AppodealConfig", &ServicesConfig::AppodealConfig)
                                .Field("EcpmAds", &ServicesConfig::EcpmAds)
                                .Field("ApplovinConfig", &ServicesConfig::ApplovinConfig)
                                .Field("IronSourceConfig", &ServicesConfig::IronSourceConfig)
                                .Field("OguryConfig", &ServicesConfig::OguryConfig)
                                .Field("AmazonConfig", &ServicesConfig::AmazonConfig)
                                .Field("DtaAppId", &ServicesConfig::DtaAppId)
                                .Field("IsLoginOldNick", &ServicesConfig::IsLoginOldNick)
                                .Field("remoteCustomEventFirebase", &ServicesConfig::remoteCustomEventFirebase)
                                .Field("isTestRemoteConfig", &ServicesConfig::isTestRemoteConfig)
                                .Field("remoteConfigs", &ServicesConfig::remoteConfigs)
                                .Field("emailSupport", &ServicesConfig::emailSupport)
                                .Field("privacyPolicy", &ServicesConfig::privacyPolicy)
                                .Field("firebaseSDKVersion", &ServicesConfig::firebaseSDKVersion)
                                .Field("firebaseRemoteSDKVersion", &ServicesConfig::firebaseRemoteSDKVersion)
                                .Field("GDPR_KEY", &ServicesConfig::GDPR_KEY)
                                .Field("isEditor", &ServicesConfig::isEditor)
                                .Field("adjustEventConfigFile", &ServicesConfig::adjustEventConfigFile)
                                .Field("name", &ServicesConfig::name);
  return table;
}

// The result is never null: a missing or malformed file is logged and the defaults stay, and the
// steps below run in either case.
std::shared_ptr<ServicesConfig> ServicesConfig::LoadFromFile(const std::filesystem::path& path) {
  auto config = std::make_shared<ServicesConfig>();
  if (auto text = engine::Files::ReadAll(path)) {
    if (auto node = engine::Json::Parse(*text))
      engine::Json::FromNode(*node, *config, "ServicesConfig");
    else
      engine::Log::Warning("services configuration is not JSON; defaults are used");
  } else {
    engine::Log::Warning("services configuration missing; defaults are used");
  }
  if (!config->adjustEventConfigFile.empty()) {
    auto table = std::make_shared<AdjustAnalyticEventConfig>();
    // The table's name is resolved against the folder of the configuration file, not the working
    // directory. The table is attached only if it loads, so a failed load leaves adjustEventConfig
    // as it was.
    if (table->LoadFromFile(path.parent_path() / config->adjustEventConfigFile)) config->adjustEventConfig = table;
  }
  PlatformConfig tokens{Env(ENV_ATTRIBUTION_ANDROID), Env(ENV_ATTRIBUTION_IOS)};
  // Values are registered with the log as soon as they are read, before other code can get hold of
  // the configuration.
  engine::Log::AddSecret(tokens.androidID);
  engine::Log::AddSecret(tokens.iosID);
  config->adjustConfig = tokens;
  const std::string adKey = Env(ENV_AD_SDK_KEY);
  engine::Log::AddSecret(adKey);
  // One key serves both platforms. Without the variable the ids from the file stay, and without an
  // ApplovinConfig in the file there is nowhere to put the key.
  if (!adKey.empty() && config->ApplovinConfig)
    config->ApplovinConfig->android.appID = config->ApplovinConfig->ios.appID = adKey;
  config->supportLogKey = Env(ENV_SUPPORT_LOG_KEY);
  engine::Log::AddSecret(config->supportLogKey);
  return config;
}

void ServicesConfig::ApplySettingsFile(const std::filesystem::path& path) {
  // A key from the environment has priority, so the file is not even opened then. A missing file
  // is normal and is not logged, unlike one that exists but can't be parsed.
  if (!supportLogKey.empty() || !engine::Files::Exists(path)) return;
  auto text = engine::Files::ReadAll(path);
  auto node = text ? engine::Json::Parse(*text) : std::nullopt;
  if (!node || !node->is_object()) {
    engine::Log::Warning("Settings file unreadable; no support log key taken from it");
    return;
  }
  auto it = node->find(SETTING_SUPPORT_LOG_KEY);
  // A value that is not a string is skipped, since get<std::string>() would throw on it.
  if (it != node->end() && it->is_string()) supportLogKey = it->get<std::string>();
}

const ServicesConfig::VersionConfig& ServicesConfig::GetPlatformVersion(const std::string& platformName) const {
  // Case does not matter, so "iOS" and "IOS" both match; any other name, an unknown one included,
  // gets the Android version.
  return Lower(platformName) == "ios" ? versionIOS : versionAndroid;
}

bool ServicesConfig::IsAndroid() const { return AdjustAnalyticEventConfig::IsAndroid(platform); }

std::vector<std::shared_ptr<ABTestConfig>> ServicesConfig::GetListAbTestConfig() const {
  std::vector<std::shared_ptr<ABTestConfig>> list;
  // Null entries are skipped in both modes; the platform filter applies only while
  // isVersionByPlatform is set. The list shares its tests with abTestConfigs, so a later change of
  // IsActive shows in it.
  for (const auto& test : abTestConfigs)
    if (test && (!isVersionByPlatform || test->IsPlatform(platform))) list.push_back(test);
  return list;
}

void ServicesConfig::SetActiveAbByVersion() {
  if (!isVersionByPlatform) return;
  const std::string& key = GetPlatformVersion().abTest;
  // Tests that don't match are switched off as well, so an IsActive value loaded from the file
  // does not survive this call when versions go by platform.
  for (auto& test : abTestConfigs)
    if (test) test->IsActive = test->KeyName == key;
}

std::vector<std::shared_ptr<RemoteConfigData>>& ServicesConfig::GetRemoteConfigs() {
  // The search compares pointers, so repeated calls add the entry once, while a separate object
  // with the same keyName would not stop it from being added.
  if (remoteCustomEventFirebase &&
      std::find(remoteConfigs.begin(), remoteConfigs.end(), remoteCustomEventFirebase) == remoteConfigs.end())
    remoteConfigs.push_back(remoteCustomEventFirebase);
  return remoteConfigs;
}

std::vector<std::shared_ptr<EcpmAdConfig>>& ServicesConfig::GetEcpmAdsWaterfall() {
  // The order is made once and then reused, so EcpmAds should be filled before the first call;
  // entries added later stay where they were put.
  if (m_IsEcpmAdsWaterfall && !EcpmAds.empty()) return EcpmAds;
  m_IsEcpmAdsWaterfall = true;
  auto ecpm = [](const std::shared_ptr<EcpmAdConfig>& c) { return c ? c->Ecpm : 0.0; };
  // Sorts in place, highest Ecpm first, with null entries counted as 0: 1, 5, 3 becomes 5, 1, 3
  // and then 5, 3, 1. Writing i + 1 < size() keeps an empty list out of the loop, where size() - 1
  // would wrap around to a huge number.
  for (size_t i = 0; i + 1 < EcpmAds.size(); ++i)
    for (size_t j = i + 1; j < EcpmAds.size(); ++j)
      if (ecpm(EcpmAds[i]) < ecpm(EcpmAds[j])) std::swap(EcpmAds[i], EcpmAds[j]);
  return EcpmAds;
}

}  // namespace ZEV
