#pragma once
// "click_characteristic_infor": the personality list opened a personality's information; its key
// goes as "characteristic".
#include <cstdint>
#include <string>

#include "services/TrackingEvent/GenerateImage.h"

namespace ZEV::TrackingEvent {

class ClickPersonaInfo : public GenerateImage {
public:
  ClickPersonaInfo(int32_t id, int32_t numberImage) : GenerateImage(numberImage), m_Id(id) {}
  std::string Name() const override { return "click_characteristic_infor"; }
  EventParams GetParams() override {
    EventParams params = GenerateImage::GetParams();
    params.Set("characteristic", m_Id);
    return params;
  }

  int32_t m_Id = 0;
};

}  // namespace ZEV::TrackingEvent
