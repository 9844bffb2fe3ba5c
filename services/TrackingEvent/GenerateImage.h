#pragma once
// Base of the picture events: how many pictures the screen asked for or shows, as "number_image".
#include <cstdint>

#include "services/TrackingEvent/GirlFriend.h"

namespace ZEV::TrackingEvent {

class GenerateImage : public GirlFriend {
public:
  explicit GenerateImage(int32_t numberImage) : numberImage(numberImage) {}
  std::string Name() const override { return "GENERATE_IMAGE"; }
  EventParams GetParams() override {
    EventParams params = GirlFriend::GetParams();
    params.Set("number_image", numberImage);
    return params;
  }

  int32_t numberImage = 0;
};

}  // namespace ZEV::TrackingEvent
