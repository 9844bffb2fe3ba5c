#pragma once
// "click_set_ava": A gallery picture became the avatar.
#include <string>

#include "services/TrackingEvent/GirlFriend.h"

namespace ZEV::TrackingEvent {

class GalleryClickSetAvatar : public GirlFriend {
public:
  std::string Name() const override { return "click_set_ava"; }
};

}  // namespace ZEV::TrackingEvent
