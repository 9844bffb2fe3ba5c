#pragma once
// The main camera's extent in world units, recorded once by the bus at start-up.
#include "core/Camera.h"
#include "engine/kernel/Object.h"

namespace ZEV {

class CameraHelper {
public:
  static inline engine::Weak<Camera> MainCam;
  static inline float MainCamHeight = 0;
  static inline float MainCamHalfHeight = 0;
  static inline float MainCamWidth = 0;
  static inline float MainCamHalfWidth = 0;

  // Records camera and its extent; a missing camera records zeros.
  static void SetMainCam(Camera* camera);
  static float GetCamHeight(const Camera& camera) { return 2.0f * camera.orthographicSize; }
  static float GetCamWidth(const Camera& camera) {
    return 2.0f * camera.orthographicSize * camera.aspect;
  }
};

}  // namespace ZEV
