#pragma once
// "create_new_character": The pictures of a new companion arrived and the result screen shows (1 or 2).
#include <cstdint>
#include <string>

#include "services/TrackingEvent/GenerateImage.h"

namespace ZEV::TrackingEvent {

class CreateNewCharacter : public GenerateImage {
public:
  explicit CreateNewCharacter(int32_t numberImage) : GenerateImage(numberImage) {}
  std::string Name() const override { return "create_new_character"; }
};

}  // namespace ZEV::TrackingEvent
