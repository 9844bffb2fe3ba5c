/*
 * Derives all extents from the half height, as a snapshot that doesn't follow later camera
 * changes: size 5 at aspect 0.5625 records 10 x 5.625.
 */
#include "core/CameraHelper.h"

namespace ZEV {

void CameraHelper::SetMainCam(Camera* camera) {
  MainCam = camera;
  MainCamHalfHeight = camera ? camera->orthographicSize : 0.0f;
  MainCamHeight = 2.0f * MainCamHalfHeight;
  MainCamHalfWidth = camera ? camera->orthographicSize * camera->aspect : 0.0f;
  MainCamWidth = 2.0f * MainCamHalfWidth;
}

}  // namespace ZEV
