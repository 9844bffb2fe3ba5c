#pragma once
// "reward_ad_download": The rewarded advert for saving a picture was watched.
#include <string>

#include "services/TrackingEvent/GirlFriend.h"

namespace ZEV::TrackingEvent {

class RewardAdDownload : public GirlFriend {
public:
  std::string Name() const override { return "reward_ad_download"; }
};

}  // namespace ZEV::TrackingEvent
