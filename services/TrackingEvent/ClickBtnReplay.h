#pragma once
// "click_btn_replay": The level screen's replay button.
#include <string>

#include "services/TrackingEvent/Level.h"

namespace ZEV::TrackingEvent {

class ClickBtnReplay : public Level {
public:
  std::string Name() const override { return "click_btn_replay"; }
};

}  // namespace ZEV::TrackingEvent
