#pragma once
// "click_delete": A gallery picture was deleted.
#include <string>

#include "services/TrackingEvent/GirlFriend.h"

namespace ZEV::TrackingEvent {

class GalleryClickDelete : public GirlFriend {
public:
  std::string Name() const override { return "click_delete"; }
};

}  // namespace ZEV::TrackingEvent
