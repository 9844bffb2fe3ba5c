/*
 * Searches the scene afresh on every call, and gives null while no app runs.
 */
#include "core/Camera.h"

#include "engine/kernel/App.h"

namespace ZEV {

Camera* Camera::main() {
  engine::App* app = engine::App::Current();
  return app ? app->GetScene().FindObjectOfType<Camera>() : nullptr;
}

}  // namespace ZEV
