/*
 * Keeps what each call was given in public fields and sends nothing, so a test can read it back.
 */
#pragma once
// A recording attribution SDK for tests.
#include <optional>
#include <vector>

#include "engine/platform/IAttributionSdk.h"

namespace engine {

class FakeAttributionSdk : public IAttributionSdk {
public:
  // Empty until Start is called; a second Start replaces the configuration.
  std::optional<AttributionConfig> started;
  std::vector<AttributionEvent> events;
  // Empty means never told, which differs from false; otherwise the last value passed.
  std::optional<bool> thirdPartySharing;
  std::vector<AttributionAdRevenue> adRevenues;

  void Start(const AttributionConfig& config) override { started = config; }
  void TrackEvent(const AttributionEvent& event) override { events.push_back(event); }
  void TrackThirdPartySharing(bool enabled) override { thirdPartySharing = enabled; }
  void TrackAdRevenue(const AttributionAdRevenue& revenue) override { adRevenues.push_back(revenue); }
  std::string SdkVersion() const override { return "fake"; }
};

}  // namespace engine
