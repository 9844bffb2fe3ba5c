#pragma once
// "reward_ad_new_characteristic": the rewarded personality re-roll returned; the new personality
// as "characteristic", the one before as "old_characteristic".
#include <cstdint>
#include <string>

#include "services/TrackingEvent/GenerateImage.h"

namespace ZEV::TrackingEvent {

class RewardAdNewPersona : public GenerateImage {
public:
  RewardAdNewPersona(int32_t numberImage, int32_t mOldPersona, int32_t mNewPersona)
      : GenerateImage(numberImage), m_OldPersona(mOldPersona), m_NewPersona(mNewPersona) {}
  std::string Name() const override { return "reward_ad_new_characteristic"; }
  EventParams GetParams() override {
    EventParams params = GenerateImage::GetParams();
    params.Set("characteristic", m_NewPersona);
    params.Set("old_characteristic", m_OldPersona);
    return params;
  }

  int32_t m_OldPersona = 0;
  int32_t m_NewPersona = 0;
};

}  // namespace ZEV::TrackingEvent
