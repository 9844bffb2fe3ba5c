#pragma once
// The desktop attribution SDK: writes its start, every tracked event, advert revenue and the
// sharing choice as JSON lines to analytics/attribution.jsonl and the log. Events before Start are
// dropped, as the phone SDK drops them.
#include "engine/platform/IAttributionSdk.h"
#include "engine/platform/JsonLinesFile.h"

namespace engine {

class DesktopAttributionSdk : public IAttributionSdk {
public:
  static constexpr const char* FILE_NAME = "attribution.jsonl";

  DesktopAttributionSdk() : m_File(FILE_NAME) {}
  void Start(const AttributionConfig& config) override;
  void TrackEvent(const AttributionEvent& event) override;
  void TrackThirdPartySharing(bool enabled) override;
  void TrackAdRevenue(const AttributionAdRevenue& revenue) override;
  std::string SdkVersion() const override { return "desktop-1.0"; }

private:
  void Record(const JsonNode& record);

  JsonLinesFile m_File;
  bool m_Started = false;
};

}  // namespace engine
