#pragma once
// "click_resend_message": A failed chat message was sent again.
#include <string>

#include "services/TrackingEvent/GirlFriend.h"

namespace ZEV::TrackingEvent {

class ClickResendMessage : public GirlFriend {
public:
  std::string Name() const override { return "click_resend_message"; }
};

}  // namespace ZEV::TrackingEvent
