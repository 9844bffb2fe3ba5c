/*
 * Turns each activation, event, purchase and switch into a JSON object tagged by "kind" and passes
 * it to Record, which appends it to the file and logs it. These calls do not check m_Initialized,
 * so they are recorded even before Init has finished.
 */
#include "engine/platform/DesktopSocialSdk.h"

#include "engine/io/Json.h"
#include "engine/io/JsonValue.h"
#include "engine/kernel/Dispatcher.h"
#include "engine/kernel/Log.h"

namespace engine {

void DesktopSocialSdk::Record(JsonNode record) {
  m_File.Append(record);
  Log::Info("[social sdk] " + Json::Dump(record));
}

void DesktopSocialSdk::Init(std::function<void()> done) {
  // m_Alive dies with the object, so a callback that runs after destruction finds the weak pointer
  // expired and returns before touching this; done is not called then.
  Dispatcher::Main().Post([this, alive = std::weak_ptr<bool>(m_Alive), done = std::move(done)]() {
    if (alive.expired()) return;
    m_Initialized = true;
    if (done) done();
  });
}

void DesktopSocialSdk::ActivateApp() { Record({{"kind", "activate_app"}}); }

void DesktopSocialSdk::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                   const AnalyticsParams* params) {
  JsonNode record = {{"kind", "app_event"}, {"name", name}};
  // A missing value is written as null, so the key is present in each app_event record. An
  // optional holding 0 counts as a value.
  record["valueToSum"] = valueToSum ? JsonNode(json_detail::FloatForText(*valueToSum)) : JsonNode(nullptr);
  record["params"] = params ? params->ToJson() : JsonNode(nullptr);
  Record(std::move(record));
}

void DesktopSocialSdk::LogPurchase(float amount, const std::string& currency, const AnalyticsParams* params) {
  JsonNode record = {{"kind", "purchase"}, {"amount", json_detail::FloatForText(amount)}, {"currency", currency}};
  record["params"] = params ? params->ToJson() : JsonNode(nullptr);
  Record(std::move(record));
}

void DesktopSocialSdk::SetAdvertiserTrackingEnabled(bool enabled) {
  Record({{"kind", "advertiser_tracking"}, {"enabled", enabled}});
}

void DesktopSocialSdk::SetAdvertiserIdCollectionEnabled(bool enabled) {
  Record({{"kind", "advertiser_id_collection"}, {"enabled", enabled}});
}

}  // namespace engine
