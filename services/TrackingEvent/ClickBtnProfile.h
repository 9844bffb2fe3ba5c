#pragma once
// "click_btn_profile": the chat screen's profile button; "time" as for ClickBtnBackChat.
#include <string>

#include "services/TrackingEvent/GirlFriend.h"

namespace ZEV::TrackingEvent {

class ClickBtnProfile : public GirlFriend {
public:
  std::string Name() const override { return "click_btn_profile"; }
  EventParams GetParams() override;
};

}  // namespace ZEV::TrackingEvent
