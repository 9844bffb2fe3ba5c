#pragma once
// "click_btn_backchat": a back button of the chat screen; "time" is the whole seconds since the
// chat timer started, measured (and kept on the run state) when the event is pushed.
#include <string>

#include "services/TrackingEvent/GirlFriend.h"

namespace ZEV::TrackingEvent {

class ClickBtnBackChat : public GirlFriend {
public:
  std::string Name() const override { return "click_btn_backchat"; }
  EventParams GetParams() override;
};

}  // namespace ZEV::TrackingEvent
