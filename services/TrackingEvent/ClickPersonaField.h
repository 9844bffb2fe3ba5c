#pragma once
// "click_characteristic_field": The creation screen's personality field, before the list opens (0).
#include <cstdint>
#include <string>

#include "services/TrackingEvent/GenerateImage.h"

namespace ZEV::TrackingEvent {

class ClickPersonaField : public GenerateImage {
public:
  explicit ClickPersonaField(int32_t numberImage) : GenerateImage(numberImage) {}
  std::string Name() const override { return "click_characteristic_field"; }
};

}  // namespace ZEV::TrackingEvent
