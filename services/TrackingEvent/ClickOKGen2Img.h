#pragma once
// "click_ok_gen2img": the two-picture result screen confirmed its choice. The raiser sets the
// render ids of the chosen pictures (a negative id, the default, means not chosen and is not
// sent) and how many were chosen.
#include <cstdint>
#include <string>

#include "services/TrackingEvent/GirlFriend.h"

namespace ZEV::TrackingEvent {

class ClickOKGen2Img : public GirlFriend {
public:
  std::string Name() const override { return "click_ok_gen2img"; }
  EventParams GetParams() override {
    EventParams params = GirlFriend::GetParams();
    if (img1Id >= 0) params.Set("img1_id", img1Id);
    if (img2Id >= 0) params.Set("img2_id", img2Id);
    params.Set("img_count", imgCount);
    return params;
  }

  int32_t imgCount = 0;
  int64_t img1Id = -1;
  int64_t img2Id = -1;
};

}  // namespace ZEV::TrackingEvent
