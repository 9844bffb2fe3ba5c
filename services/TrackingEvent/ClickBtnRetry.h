#pragma once
// "click_btn_retry": The lost-level screen's retry button.
#include <string>

#include "services/TrackingEvent/Level.h"

namespace ZEV::TrackingEvent {

class ClickBtnRetry : public Level {
public:
  std::string Name() const override { return "click_btn_retry"; }
};

}  // namespace ZEV::TrackingEvent
