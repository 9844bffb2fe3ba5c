#pragma once
// "click_random_prompts": a random prompt filled the prompt field; its key is "prompt_id".
#include <string>
#include <utility>

#include "services/TrackingEvent/GirlFriend.h"

namespace ZEV::TrackingEvent {

class ClickRandomPrompts : public GirlFriend {
public:
  explicit ClickRandomPrompts(std::string promptID) : promptID(std::move(promptID)) {}
  std::string Name() const override { return "click_random_prompts"; }
  EventParams GetParams() override {
    EventParams params = GirlFriend::GetParams();
    params.Set("prompt_id", promptID);
    return params;
  }

  std::string promptID;
};

}  // namespace ZEV::TrackingEvent
