#pragma once
// "click_ok_gf": the player confirmed the chosen picture. The raiser sets whether it came from
// the outside art search and the position name ("new_girlfriend_1", "new_look_1",
// "new_girlfriend_2" or "new_look_2"); the run state's persona goes as "characteristic".
#include <cstdint>
#include <string>

#include "services/TrackingEvent/GenerateImage.h"

namespace ZEV::TrackingEvent {

class ClickOkGf : public GenerateImage {
public:
  explicit ClickOkGf(int32_t numberImage) : GenerateImage(numberImage) {}
  std::string Name() const override { return "click_ok_gf"; }
  EventParams GetParams() override;

  bool seaartStatus = false;
  std::string position;
};

}  // namespace ZEV::TrackingEvent
