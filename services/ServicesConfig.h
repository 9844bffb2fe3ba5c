#pragma once
// The services hub's configuration: platform and versions, the A/B tests, the advert and
// analytics switches, the event table, the support address and the privacy page. Loaded from
// assets/config/services.json. Real SDK keys and app tokens never live there: they come from
// the environment (see LoadFromFile); the shipped advert ids are desktop placeholders.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/BaseConfig.h"
#include "engine/io/JsonTable.h"
#include "core/DailyMissionConfig.h"
#include "services/ABTestConfig.h"
#include "services/AdjustAnalyticEventConfig.h"
#include "services/AdsConfig.h"
#include "services/AmazonConfig.h"
#include "services/EcpmAdConfig.h"
#include "services/OguryAdsConfig.h"
#include "services/RemoteConfigData.h"

namespace ZEV {

class ServicesConfig : public BaseConfig {
public:
  class VersionConfig {
  public:
    std::string version = "1.0.0";
    std::string abTest = "AB_20220414";
    static const engine::JsonTable<VersionConfig>& JsonTable();
  };
  class PlatformConfig {
  public:
    std::string androidID;
    std::string iosID;
  };

  // Environment variables that carry the attribution app tokens.
  static constexpr const char* ENV_ATTRIBUTION_ANDROID = "SORREL_ATTRIBUTION_TOKEN_ANDROID";
  static constexpr const char* ENV_ATTRIBUTION_IOS = "SORREL_ATTRIBUTION_TOKEN_IOS";
  // Environment variable with a real advert SDK key; it replaces the shipped placeholder.
  static constexpr const char* ENV_AD_SDK_KEY = "SORREL_AD_SDK_KEY";
  // The support team's key for the support log file: the environment wins over the settings file.
  static constexpr const char* ENV_SUPPORT_LOG_KEY = "SORREL_SUPPORT_LOG_KEY";
  static constexpr const char* SETTING_SUPPORT_LOG_KEY = "supportLogKey";

  std::string projectChecklistUrl;
  int bundleVersion = 0;
  bool isVersionByPlatform = false;
  std::string platform = "android";
  VersionConfig versionAndroid;
  VersionConfig versionIOS;
  std::vector<std::shared_ptr<ABTestConfig>> abTestConfigs;
  bool IsTestNoAnalytic = false;
  std::vector<std::shared_ptr<DailyMissionConfig>> dailyMissionConfigs;  // no reader
  bool IsNoAds = false;
  bool IsEditorAdsLoaded = false;
  std::shared_ptr<AdsConfig> AppodealConfig;  // no reader
  std::vector<std::shared_ptr<EcpmAdConfig>> EcpmAds;
  std::shared_ptr<AdsConfig> ApplovinConfig;
  std::shared_ptr<AdsConfig> IronSourceConfig;  // no reader
  std::shared_ptr<OguryAdsConfig> OguryConfig;
  std::shared_ptr<ZEV::AmazonConfig> AmazonConfig;
  std::string DtaAppId;           // no reader
  bool IsLoginOldNick = false;    // no reader
  // No reader; like the attribution tokens, never part of the configuration file.
  std::optional<PlatformConfig> kochavaConfig;
  std::optional<PlatformConfig> adjustConfig;
  std::shared_ptr<AdjustAnalyticEventConfig> adjustEventConfig;
  std::shared_ptr<RemoteConfigData> remoteCustomEventFirebase;
  bool isTestRemoteConfig = false;
  std::vector<std::shared_ptr<RemoteConfigData>> remoteConfigs;
  std::string emailSupport;
  std::string privacyPolicy;
  std::string firebaseSDKVersion;
  std::string firebaseRemoteSDKVersion;
  std::string GDPR_KEY = "Gdpr";
  // Runs the editor branches (mocks in place of the SDK paths); the game runs as a device.
  bool isEditor = false;
  // File of the event table, beside services.json; empty for none.
  std::string adjustEventConfigFile;
  std::string name = "ServicesConfig";
  // Never part of services.json: from the environment (LoadFromFile) or the settings file.
  std::string supportLogKey;

  // Reads the file (defaults for what it lacks), then the event table it names and the app
  // tokens from the environment. A missing or broken file gives the defaults, logged.
  static std::shared_ptr<ServicesConfig> LoadFromFile(const std::filesystem::path& path);

  // Takes "supportLogKey" from the data folder's settings file unless the environment gave one.
  // A missing file changes nothing; an unreadable one is logged.
  void ApplySettingsFile(const std::filesystem::path& path);

  const VersionConfig& GetPlatformVersion() const { return GetPlatformVersion(platform); }
  const VersionConfig& GetPlatformVersion(const std::string& platformName) const;
  std::vector<std::shared_ptr<ABTestConfig>> GetListAbTestConfig() const;
  void SetActiveAbByVersion();
  std::vector<std::shared_ptr<RemoteConfigData>>& GetRemoteConfigs();
  // The eCPM list, highest first: the first call sorts EcpmAds itself in place and adopts it as
  // the waterfall; later calls return it unsorted while it holds entries.
  std::vector<std::shared_ptr<EcpmAdConfig>>& GetEcpmAdsWaterfall();
  bool IsAndroid() const;

  static const engine::JsonTable<ServicesConfig>& JsonTable();

private:
  bool m_IsEcpmAdsWaterfall = false;  // the waterfall is EcpmAds
};

}  // namespace ZEV
