#pragma once
// "click_btn_next": The won-level screen's next button.
#include <string>

#include "services/TrackingEvent/Level.h"

namespace ZEV::TrackingEvent {

class ClickBtnNext : public Level {
public:
  std::string Name() const override { return "click_btn_next"; }
};

}  // namespace ZEV::TrackingEvent
