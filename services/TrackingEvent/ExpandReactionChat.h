#pragma once
// "expand_reaction_bar": the reaction bar opened, by a long press on a bubble ("press_chat") or
// by its expand button ("click_button").
#include <string>
#include <utility>

#include "services/TrackingEvent/REACT_MESSAGE.h"

namespace ZEV::TrackingEvent {

class ExpandReactionChat : public REACT_MESSAGE {
public:
  explicit ExpandReactionChat(std::string expandAction) : expandAction(std::move(expandAction)) {}
  std::string Name() const override { return "expand_reaction_bar"; }
  EventParams GetParams() override {
    EventParams params = REACT_MESSAGE::GetParams();
    params.Set("action", expandAction);
    return params;
  }

  std::string expandAction;
};

}  // namespace ZEV::TrackingEvent
