#pragma once
// An axis-aligned box given by its centre and size.
#include "core/Vector3.h"

namespace ZEV {

struct Bounds {
  Vector3 center;
  Vector3 size;

  constexpr Vector3 Min() const {
    return {center.x - size.x / 2, center.y - size.y / 2, center.z - size.z / 2};
  }
  constexpr Vector3 Max() const {
    return {center.x + size.x / 2, center.y + size.y / 2, center.z + size.z / 2};
  }
};

}  // namespace ZEV
