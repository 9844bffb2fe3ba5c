/*
 * Trims the four ids through pointers, so the members themselves change.
 */
#include "services/AdsPlatformConfig.h"

#include "core/StringHelper.h"

namespace ZEV {

void AdsPlatformConfig::TrimIds() {
  for (std::string* id : {&appID, &bannerID, &interstitialID, &rewardID}) *id = StringHelper::Trim(*id);
}

}  // namespace ZEV
