#pragma once
// "new_img_generate": the picture store is about to add a picture record. The raiser sets the
// record; the run state's positionGenImage names the button that asked for it. The six constants
// are the values the screens put into positionGenImage before a picture request.
#include <string>

#include "data/ImageInfo.h"
#include "services/TrackingEvent/GirlFriend.h"

namespace ZEV::TrackingEvent {

class NewImgGenerate : public GirlFriend {
public:
  static constexpr const char* CLICK_GEN1_GF = "click_gen1_gf";
  static constexpr const char* CLICK_GEN2_GF = "click_gen2_gf";
  static constexpr const char* CLICK_REGEN1_GF = "click_regen1_gf";
  static constexpr const char* CLICK_REGEN2_GF = "click_regen2_gf";
  static constexpr const char* CLICK_GEN1_NEW_GF = "click_gen1_new_gf";
  static constexpr const char* CLICK_GEN2_NEW_GF = "click_gen2_new_gf";

  std::string Name() const override { return "new_img_generate"; }
  EventParams GetParams() override;

  ImageInfo imageInfo;
};

}  // namespace ZEV::TrackingEvent
