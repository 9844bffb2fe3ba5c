#pragma once
// "chat": the backend answered a sent message; the raiser sets the chat currency's tracking name
// and the whole part of one message's price in it (0 without a price).
#include <cstdint>
#include <string>

#include "services/TrackingEvent/GirlFriend.h"

namespace ZEV::TrackingEvent {

class Chat : public GirlFriend {
public:
  std::string Name() const override { return "chat"; }
  EventParams GetParams() override {
    EventParams params = GirlFriend::GetParams();
    params.Set("type_chat", type_chat);
    params.Set("spend", spend);
    return params;
  }

  std::string type_chat;
  int32_t spend = 0;
};

}  // namespace ZEV::TrackingEvent
