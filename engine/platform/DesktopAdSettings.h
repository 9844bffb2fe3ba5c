#pragma once
// How the desktop advert SDK behaves: a designer's file (JSON with the keys below) overridden by a
// developer's settings. Times are seconds of real (unscaled) frame time; revenue is US dollars per
// shown advert; the banner height is in density-independent points, so its pixels are height x
// density.
#include <string>

#include "engine/io/JsonReader.h"
#include "engine/io/JsonTable.h"
#include "engine/platform/IAdMediationSdk.h"

namespace engine {

// The codec finds a record's table as T::JsonTable(); inside namespace engine the member's own
// name would hide the template, so the declarations use this alias.
template <typename T>
using DesktopAdTable = JsonTable<T>;

struct DesktopAdSettings {
  // One value per advert format.
  template <typename V>
  struct PerFormat {
    V banner{};
    V interstitial{};
    V rewarded{};
    static const DesktopAdTable<PerFormat>& JsonTable() {
      static const auto table = DesktopAdTable<PerFormat>()
                                    .Field("banner", &PerFormat::banner)
                                    .Field("interstitial", &PerFormat::interstitial)
                                    .Field("rewarded", &PerFormat::rewarded);
      return table;
    }
  };

  float initDelay = 0.3f;
  float loadDelay = 1.0f;
  PerFormat<int> failFirstLoads;  // how many of the first loads of each format fail
  AdErrorCode failCode = AdErrorCode::NoFill;
  bool neverInitialize = false;
  int consentDialogState = static_cast<int>(ConsentDialogState::DoesNotApply);
  std::string countryCode = "US";
  float playTime = 5;
  PerFormat<double> revenue{0.0004, 0.006, 0.012};
  std::string networkName = "Desktop";
  float bannerHeight = 50;
  float screenDensity = 1;
  bool internetReachable = true;

  // Reads what node holds over the values already here (unknown keys are ignored).
  void Apply(const JsonNode& node);

  static const DesktopAdTable<DesktopAdSettings>& JsonTable();
};

}  // namespace engine
