#pragma once
// "click_replace": The gallery's replace action opened the new-look popup.
#include <string>

#include "services/TrackingEvent/GirlFriend.h"

namespace ZEV::TrackingEvent {

class GalleryClickReplace : public GirlFriend {
public:
  std::string Name() const override { return "click_replace"; }
};

}  // namespace ZEV::TrackingEvent
