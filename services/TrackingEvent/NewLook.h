#pragma once
// "new_look": The new-look pictures arrived and the result screen shows (1 or 2).
#include <cstdint>
#include <string>

#include "services/TrackingEvent/GenerateImage.h"

namespace ZEV::TrackingEvent {

class NewLook : public GenerateImage {
public:
  explicit NewLook(int32_t numberImage) : GenerateImage(numberImage) {}
  std::string Name() const override { return "new_look"; }
};

}  // namespace ZEV::TrackingEvent
