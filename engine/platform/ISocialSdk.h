#pragma once
// The social SDK's part the game uses: initialisation, app activation, the app-events log (with
// a value to sum and unconverted parameters), purchase values and the two advertiser switches.
// The initialisation's completion runs on the main thread a frame later, through the dispatcher.
#include <functional>
#include <optional>
#include <string>

#include "engine/platform/AnalyticsParams.h"

namespace engine {

class ISocialSdk {
public:
  virtual ~ISocialSdk() = default;
  virtual bool IsInitialized() const = 0;
  // Starts the initialisation; done runs a frame later whatever the outcome.
  virtual void Init(std::function<void()> done) = 0;
  virtual void ActivateApp() = 0;
  // params may be null.
  virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const AnalyticsParams* params) = 0;
  virtual void LogPurchase(float amount, const std::string& currency, const AnalyticsParams* params) = 0;
  virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
  virtual void SetAdvertiserIdCollectionEnabled(bool enabled) = 0;
  virtual std::string SdkVersion() const = 0;
  virtual std::string AppId() const = 0;
};

}  // namespace engine
