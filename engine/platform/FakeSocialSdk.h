#pragma once
// A scripted social SDK for tests: readiness is set directly or by a held initialisation that
// the test completes; everything logged is kept for reading back.
#include <optional>
#include <utility>
#include <vector>

#include "engine/kernel/Dispatcher.h"
#include "engine/platform/ISocialSdk.h"

namespace engine {

class FakeSocialSdk : public ISocialSdk {
public:
  struct AppEvent {
    std::string name;
    std::optional<float> valueToSum;
    std::optional<AnalyticsParams> params;
  };
  struct Purchase {
    float amount = 0;
    std::string currency;
  };

  bool initialized = false;
  bool initSucceeds = true;  // what a completed initialisation leaves in `initialized`
  bool holdInit = false;     // true: Init waits for CompleteInit()
  int initCalls = 0;
  int activations = 0;
  std::optional<bool> advertiserTracking;
  std::optional<bool> advertiserIdCollection;
  std::vector<AppEvent> events;
  std::vector<Purchase> purchases;

  bool IsInitialized() const override { return initialized; }
  void Init(std::function<void()> done) override {
    ++initCalls;
    m_Pending.push_back(std::move(done));
    if (!holdInit) CompleteInit();
  }
  void CompleteInit() {
    auto pending = std::move(m_Pending);
    m_Pending.clear();
    for (auto& done : pending)
      Dispatcher::Main().Post([this, done = std::move(done)]() {
        initialized = initSucceeds;
        if (done) done();
      });
  }
  void ActivateApp() override { ++activations; }
  void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const AnalyticsParams* params) override {
    events.push_back({name, valueToSum, params ? std::optional<AnalyticsParams>(*params) : std::nullopt});
  }
  void LogPurchase(float amount, const std::string& currency, const AnalyticsParams*) override {
    purchases.push_back({amount, currency});
  }
  void SetAdvertiserTrackingEnabled(bool enabled) override { advertiserTracking = enabled; }
  void SetAdvertiserIdCollectionEnabled(bool enabled) override { advertiserIdCollection = enabled; }
  std::string SdkVersion() const override { return "fake"; }
  std::string AppId() const override { return ""; }

private:
  std::vector<std::function<void()>> m_Pending;
};

}  // namespace engine
