#pragma once
// Turns its node at rotateVector degrees per second of game time. UI nodes turn in the plane of
// the screen only, so only the z part counts; about the node's own axis or the world's, a turn in
// the plane is the same.
#include "engine/kernel/Component.h"

namespace ZEV {

class AutoRotate : public engine::Component {
public:
  enum class spaceEnum { Local = 0, World = 1 };
  struct Degrees {
    float x = 0, y = 0, z = 0;
  };

  void Update() override;

  Degrees rotateVector;
  spaceEnum rotateSpace = spaceEnum::Local;
};

}  // namespace ZEV
