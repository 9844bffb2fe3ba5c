#pragma once
// "regenerate_image": a result screen regenerated its pictures (1 or 2); with the run state's
// persona as "characteristic".
#include <cstdint>
#include <string>

#include "services/TrackingEvent/GenerateImage.h"

namespace ZEV::TrackingEvent {

class RegenerateImage : public GenerateImage {
public:
  explicit RegenerateImage(int32_t numberImage) : GenerateImage(numberImage) {}
  std::string Name() const override { return "regenerate_image"; }
  EventParams GetParams() override;
};

}  // namespace ZEV::TrackingEvent
