#pragma once
// The desktop social SDK: initialises a frame after it is asked to, and writes every app event,
// activation, purchase value and switch as a JSON line to analytics/social.jsonl and the log.
#include <memory>

#include "engine/platform/ISocialSdk.h"
#include "engine/platform/JsonLinesFile.h"

namespace engine {

class DesktopSocialSdk : public ISocialSdk {
public:
  static constexpr const char* FILE_NAME = "social.jsonl";

  DesktopSocialSdk() : m_File(FILE_NAME) {}
  bool IsInitialized() const override { return m_Initialized; }
  void Init(std::function<void()> done) override;
  void ActivateApp() override;
  void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const AnalyticsParams* params) override;
  void LogPurchase(float amount, const std::string& currency, const AnalyticsParams* params) override;
  void SetAdvertiserTrackingEnabled(bool enabled) override;
  void SetAdvertiserIdCollectionEnabled(bool enabled) override;
  std::string SdkVersion() const override { return "desktop-1.0"; }
  std::string AppId() const override { return ""; }

private:
  void Record(JsonNode record);

  JsonLinesFile m_File;
  bool m_Initialized = false;
  std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);  // posted work checks it
};

}  // namespace engine
