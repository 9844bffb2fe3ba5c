#pragma once
// "user_react_chat": the player picked a reaction; its name goes out as "reaction".
#include <string>
#include <utility>

#include "services/TrackingEvent/REACT_MESSAGE.h"

namespace ZEV::TrackingEvent {

class UserReactChat : public REACT_MESSAGE {
public:
  explicit UserReactChat(std::string reaction) : REACT_MESSAGE(std::move(reaction)) {}
  std::string Name() const override { return "user_react_chat"; }
};

}  // namespace ZEV::TrackingEvent
