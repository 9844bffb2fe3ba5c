#pragma once
namespace ZEV {

// The advert kinds.
enum class AdsEnum : int { BANNER_TOP = 0, BANNER_BOTTOM = 1, INTERSTITIAL = 2, REWARD = 3 };

}  // namespace ZEV
