#pragma once
// Base of the message reaction events: "chat_id" is the last message id of the companion the
// event describes (-1 when the player has no companion of that id), then "reaction" when one is
// given.
#include <string>
#include <utility>

#include "services/TrackingEvent/GirlFriend.h"

namespace ZEV::TrackingEvent {

class REACT_MESSAGE : public GirlFriend {
public:
  REACT_MESSAGE() = default;
  explicit REACT_MESSAGE(std::string reaction) : reaction(std::move(reaction)) {}
  EventParams GetParams() override;

  std::string reaction;
};

}  // namespace ZEV::TrackingEvent
