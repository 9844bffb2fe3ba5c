#pragma once
namespace ZEV {

// The advert kinds.
enum class AdsEnum : int { BANNER_TOP = 0, BANNER_BOTTOM = 1, INTERSTITIAL = 2, REWARD = 3 };

// The kind's name as logs show it.
constexpr const char* AdsEnumName(AdsEnum kind) {
  switch (kind) {
    case AdsEnum::BANNER_TOP: return "BANNER_TOP";
    case AdsEnum::BANNER_BOTTOM: return "BANNER_BOTTOM";
    case AdsEnum::INTERSTITIAL: return "INTERSTITIAL";
    case AdsEnum::REWARD: return "REWARD";
  }
  return "UNKNOWN";
}

}  // namespace ZEV
