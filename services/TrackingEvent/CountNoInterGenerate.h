#pragma once
// "count_no_inter_generate": One picture was requested while no interstitial advert was loaded.
#include <string>

#include "services/TrackingEvent/GirlFriend.h"

namespace ZEV::TrackingEvent {

class CountNoInterGenerate : public GirlFriend {
public:
  std::string Name() const override { return "count_no_inter_generate"; }
};

}  // namespace ZEV::TrackingEvent
