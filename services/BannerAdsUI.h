#pragma once
// Marks a part of a layout that the banner covers: when the banner's height is known, the area
// takes it (plus its own offset), kept between 100 and 400 canvas units, as its rectangle's height
// and its layout minimum height, whichever of the two it has. A screen that places things on the
// area by hand listens for the new height.
#include <functional>

#include "core/BaseBehaviour.h"

namespace ZEV {

class BannerAdsUI : public ::BaseBehaviour {
public:
  static constexpr float MIN_SIZE = 100;
  static constexpr float MAX_SIZE = 400;

  float offset = 0;  // added to the banner's height, per area
  std::function<void(float height)> onSizeChanged;  // after each SetSize, with the area's height

  void SetSize(float size);
};

}  // namespace ZEV
