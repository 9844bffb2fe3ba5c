/*
 * Writes attribution calls as JSON records to a file and the log, all through Record. Start opens
 * the gate for events and advert revenue, which are dropped with a warning until then.
 */
#include "engine/platform/DesktopAttributionSdk.h"

#include "engine/io/Json.h"
#include "engine/kernel/Log.h"

namespace engine {

void DesktopAttributionSdk::Record(const JsonNode& record) {
  m_File.Append(record);
  Log::Info("[attribution sdk] " + Json::Dump(record));
}

void DesktopAttributionSdk::Start(const AttributionConfig& config) {
  m_Started = true;
  // Only the presence of the app token is recorded, not its text.
  Record({{"kind", "start"},
          {"hasAppToken", !config.appToken.empty()},
          {"environment", config.environment == AttributionEnvironment::Sandbox ? "sandbox" : "production"}});
}

void DesktopAttributionSdk::TrackEvent(const AttributionEvent& event) {
  if (!m_Started) {
    Log::Warning("attribution sdk: event before start dropped");
    return;
  }
  JsonNode record = {{"kind", "event"}, {"token", event.token}};
  // Revenue is optional, and the currency is written only beside it, so an event without revenue
  // has neither key.
  if (event.revenue) {
    record["revenue"] = *event.revenue;
    record["currency"] = event.currency;
  }
  Record(record);
}

void DesktopAttributionSdk::TrackAdRevenue(const AttributionAdRevenue& revenue) {
  if (!m_Started) {
    Log::Warning("attribution sdk: advert revenue before start dropped");
    return;
  }
  Record({{"kind", "ad_revenue"},
          {"source", revenue.source},
          {"revenue", revenue.revenue},
          {"currency", revenue.currency},
          {"network", revenue.network},
          {"adUnit", revenue.adUnit},
          {"placement", revenue.placement}});
}

// Works before Start as well: the sharing choice is not held back by m_Started.
void DesktopAttributionSdk::TrackThirdPartySharing(bool enabled) {
  Record({{"kind", "third_party_sharing"}, {"enabled", enabled}});
}

}  // namespace engine
