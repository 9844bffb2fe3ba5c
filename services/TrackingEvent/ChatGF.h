#pragma once
// "chat_gf": the profile's chat button; "characteristic" is the run state's persona at push time.
#include <string>

#include "services/TrackingEvent/GirlFriend.h"

namespace ZEV::TrackingEvent {

class ChatGF : public GirlFriend {
public:
  std::string Name() const override { return "chat_gf"; }
  EventParams GetParams() override;
};

}  // namespace ZEV::TrackingEvent
