#pragma once
// "count_box_prompt_click": a suggestion replaced the prompt text; "style_name" is the style
// chosen on the creation screen rather than the tracked companion's.
#include <string>
#include <utility>

#include "services/TrackingEvent/GirlFriend.h"

namespace ZEV::TrackingEvent {

class CountBoxPromptClick : public GirlFriend {
public:
  CountBoxPromptClick(std::string promptBoxID, std::string styleName) : promptBoxID(std::move(promptBoxID)) {
    style = std::move(styleName);
  }
  std::string Name() const override { return "count_box_prompt_click"; }
  EventParams GetParams() override {
    EventParams params = GirlFriend::GetParams();
    params.Set("prompt_box_id", promptBoxID);
    return params;
  }

  std::string promptBoxID;
};

}  // namespace ZEV::TrackingEvent
