#pragma once
// "count_tag_prompt_click": a suggestion was appended to the prompt text; "style_name" as for
// CountBoxPromptClick.
#include <string>
#include <utility>

#include "services/TrackingEvent/GirlFriend.h"

namespace ZEV::TrackingEvent {

class CountTagPromptClick : public GirlFriend {
public:
  CountTagPromptClick(std::string promptTagID, std::string styleName) : promptTagID(std::move(promptTagID)) {
    style = std::move(styleName);
  }
  std::string Name() const override { return "count_tag_prompt_click"; }
  EventParams GetParams() override {
    EventParams params = GirlFriend::GetParams();
    params.Set("prompt_tag_id", promptTagID);
    return params;
  }

  std::string promptTagID;
};

}  // namespace ZEV::TrackingEvent
