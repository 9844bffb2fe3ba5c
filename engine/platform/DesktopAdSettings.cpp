/*
 * Maps JSON keys to the fields of the advert settings and reads an object through that map.
 * Successive Apply calls layer: each one writes over what the earlier ones left, starting from the
 * defaults in the struct.
 */
#include "engine/platform/DesktopAdSettings.h"

#include "engine/io/Json.h"

namespace engine {

// The table is built on the first call and shared afterwards. AsEnumName stays directly behind
// failCode, the one enum among these fields; consentDialogState is a plain int.
const DesktopAdTable<DesktopAdSettings>& DesktopAdSettings::JsonTable() {
  static const auto table = DesktopAdTable<DesktopAdSettings>()
                                .Field("initDelay", &DesktopAdSettings::initDelay)
                                .Field("loadDelay", &DesktopAdSettings::loadDelay)
                                .Field("failFirstLoads", &DesktopAdSettings::failFirstLoads)
                                .Field("failCode", &DesktopAdSettings::failCode)
                                .AsEnumName()
                                .Field("neverInitialize", &DesktopAdSettings::neverInitialize)
                                .Field("consentDialogState", &DesktopAdSettings::consentDialogState)
                                .Field("countryCode", &DesktopAdSettings::countryCode)
                                .Field("playTime", &DesktopAdSettings::playTime)
                                .Field("revenue", &DesktopAdSettings::revenue)
                                .Field("networkName", &DesktopAdSettings::networkName)
                                .Field("bannerHeight", &DesktopAdSettings::bannerHeight)
                                .Field("screenDensity", &DesktopAdSettings::screenDensity)
                                .Field("internetReachable", &DesktopAdSettings::internetReachable);
  return table;
}

// A node that is not an object, such as null for an absent section, leaves all values as they
// were.
void DesktopAdSettings::Apply(const JsonNode& node) {
  if (node.is_object()) Json::FromNode(node, *this, "adverts");
}

}  // namespace engine
