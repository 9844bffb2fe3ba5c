#pragma once
// The scene's camera as the game reads it: an orthographic view of orthographicSize world units
// (half the height) at the window's aspect ratio. The first camera on an active node is the main
// one. The game only measures the view; drawing is the renderer's business.
#include "engine/kernel/Component.h"

namespace ZEV {

class Camera : public engine::Component {
public:
  float orthographicSize = 5.0f;
  float aspect = 1080.0f / 1920.0f;  // width / height

  // The first camera on an active node of the running scene; null when there is none.
  static Camera* main();
};

}  // namespace ZEV
