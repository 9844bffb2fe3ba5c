#pragma once
// The attribution SDK: started once with an app token and an environment, then tracks events
// by token (optionally with revenue) and advert revenue, and accepts a third-party sharing choice. Nothing it does
// calls back into the game.
#include <optional>
#include <string>

namespace engine {

enum class AttributionEnvironment { Sandbox, Production };

struct AttributionConfig {
  std::string appToken;
  AttributionEnvironment environment = AttributionEnvironment::Production;
  bool allowSuppressLogLevel = false;
  bool preinstallTracking = false;
  bool logLevelSuppress = false;
  bool sendInBackground = false;
  bool eventBuffering = false;
  bool launchDeferredDeeplink = true;
};

struct AttributionEvent {
  std::string token;
  std::optional<double> revenue;  // with currency when set
  std::string currency;
};

// One advert impression's revenue, as the advert SDK reported it.
struct AttributionAdRevenue {
  std::string source;  // which mediation SDK reported it
  double revenue = 0;
  std::string currency;
  std::string network;
  std::string adUnit;
  std::string placement;
};

class IAttributionSdk {
public:
  virtual ~IAttributionSdk() = default;
  virtual void Start(const AttributionConfig& config) = 0;
  virtual void TrackEvent(const AttributionEvent& event) = 0;
  virtual void TrackThirdPartySharing(bool enabled) = 0;
  virtual void TrackAdRevenue(const AttributionAdRevenue& revenue) = 0;
  virtual std::string SdkVersion() const = 0;
};

}  // namespace engine
